/*
 * Runs the batch program: parses the command line, then either masks input rows or generates
 * records, and maps every failure to an exit code (2 for usage, 0 when the reader of the output
 * has gone, 1 otherwise). In both paths the word lists are loaded before the output is opened and
 * Commit() comes last, so a failure before it leaves an existing regular output file as it was.
 */
#include "batch/CommandLine.h"
#include "batch/Input.h"
#include "batch/ListFolder.h"
#include "batch/Output.h"
#include "batch/Progress.h"
#include "batch/Secret.h"
#include "batch/UsageError.h"
#include "engine/formats/EntryCheck.h"
#include "engine/run/Run.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>

int main(int argc, char** argv) {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN); // a closed pipe shows up as EPIPE, and ends the run quietly
#endif
  // Declared outside the try so the file-open handler can tell where the lists were looked for.
  std::optional<ListFolder> folder;
  try {
    const std::optional<BatchCommand> command = ParseCommandLine(argc, argv);
    if (!command) {
      return 0;
    }
    if (command->mask) {
      MaskSettings masking = command->mask->settings;
      masking.secret = MakePersonKeys(ReadSecret(command->secretFile));
      folder = ChooseListFolder(command->listFolder, command->country);
      const WordLists lists(ListFiles::FromFolder(folder->path, masking.sex), masking.sex);
      Input input(command->mask->input);
      const auto output = command->outputFile ? std::make_unique<Output>(*command->outputFile)
                                              : std::make_unique<Output>();
      MaskRows(lists, masking, input, *output);
      output->Commit();
      return 0;
    }
    RunSettings settings = command->settings;
    RunKeys keys;
    std::string keysText; // what the keys point into
    if (command->keysFile) {
      const std::string secret = ReadSecret(command->secretFile); // a usage error comes first
      Input keysInput(*command->keysFile);
      keysText = keysInput.ReadToEnd();
      keys = RunKeys{keysInput.Name(), CutKeys(keysText), MakePersonKeys(secret)};
      // With a keys file there is one record per key, whatever count the command gave.
      settings.count = keys.keys.size();
      settings.keys = &keys;
    }
    folder = ChooseListFolder(command->listFolder, command->country);
    if (folder->installed) {
      std::fprintf(stderr, "varnex-batch: word lists from %s\n", folder->path.c_str());
    }
    const WordLists lists(ListFiles::FromFolder(folder->path, settings.sex), settings.sex);
    CheckEntriesFor(settings.format.kind, lists);
    // Printed on standard error so it never mixes with records written to standard output.
    if (!command->seedGiven && !command->keysFile) {
      std::fprintf(stderr, "varnex-batch: seed %llu (--seed repeats this run)\n",
                   static_cast<unsigned long long>(settings.seed));
    }
    // Opened only after the lists pass CheckEntriesFor, so a list error creates no temporary file.
    const auto output = command->outputFile ? std::make_unique<Output>(*command->outputFile)
                                            : std::make_unique<Output>();
    Progress progress(command->progress, settings.count);
    WriteRun(lists, settings, *output, [&](std::uint64_t rows) { progress.Wrote(rows); });
    progress.Finish();
    output->Commit();
    return 0;
  } catch (const EUsageError& e) {
    std::fprintf(stderr, "varnex-batch: %s\nRun 'varnex-batch --help' for more information.\n",
                 e.what());
    return 2;
  } catch (const EClosedPipe&) {
    return 0;
  } catch (const EFOpenError& e) {
    std::fprintf(stderr, "varnex-batch: %s\n", e.what());
    // The hint depends on where the lists came from: a country's installed folder, or the current
    // folder when no installed lists were used.
    if (folder && folder->country != nullptr) {
      std::fprintf(stderr,
                   "varnex-batch: the lists of %s are read from %s, where the packages install "
                   "them; -d DIR names a folder of lists instead\n",
                   std::string(folder->country->name).c_str(), folder->path.c_str());
    } else if (folder && !folder->installed && folder->path == ".") {
      std::fprintf(stderr,
                   "varnex-batch: the word lists are read from the current folder, or from %s "
                   "when it holds none of them; -d DIR names another folder\n",
                   folder->installedPath.c_str());
    }
    return 1;
  } catch (const EThreadError& e) {
    std::fprintf(stderr, "varnex-batch: %s with -j\n", e.what());
    return 1;
  } catch (const Exception& e) {
    std::fprintf(stderr, "varnex-batch: %s\n", e.what());
    return 1;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "varnex-batch: out of memory\n");
    return 1;
  } catch (const std::exception& e) { // the system refused a thread, a lock or its entropy
    std::fprintf(stderr, "varnex-batch: %s\n", e.what());
    return 1;
  }
}
