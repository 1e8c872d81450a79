// Starts programs again and again, in turn, and prints for each how long it takes from the
// start of the process to its first top-level window larger than 1 x 1 being mapped (Wine
// maps a program's zero-size application window as 1 x 1, and windows whose frames it draws
// itself as override-redirect windows), as a median over the runs: one line per program, in
// the order given. Taking the programs in turn spreads the machine's changing load over all
// of them alike.
// Usage: window_show_timer RUNS FOLDER PROGRAM...   (each program starts in FOLDER)
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double TimeToWindow(Display* display, const char* folder, const char* program) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder) != 0) {
      _exit(127);
    }
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    XWindowAttributes attributes{};
    if (event.type == MapNotify &&
        XGetWindowAttributes(display, event.xmap.window, &attributes) != 0 &&
        attributes.width > 1 && attributes.height > 1) {
      break;
    }
  }
  const double elapsed =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XSync(display, True); // drop the unmap and destroy events of this run
  return elapsed;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_show_timer RUNS FOLDER PROGRAM...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_show_timer: no X display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);

  const int programs = argc - 3;
  std::vector<std::vector<double>> times(static_cast<std::size_t>(programs));
  for (int run = 0; run < runs; ++run) {
    for (int p = 0; p < programs; ++p) {
      times[static_cast<std::size_t>(p)].push_back(TimeToWindow(display, argv[2], argv[3 + p]));
    }
  }
  for (std::vector<double>& t : times) {
    std::sort(t.begin(), t.end());
    std::printf("%.1f\n", t[t.size() / 2]);
  }
  XCloseDisplay(display);
  return 0;
}
