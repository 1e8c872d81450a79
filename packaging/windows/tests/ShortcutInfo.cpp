// Reads a Windows shortcut (.lnk) through the shell's own IShellLink and prints its target
// and its working folder, one a line, so that the installer's test checks what Windows
// itself would start. Usage: shortcut_info.exe FILE.lnk
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: shortcut_info FILE.lnk\n", stderr);
    return 2;
  }
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    return 1;
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  wchar_t target[MAX_PATH] = L"";
  wchar_t folder[MAX_PATH] = L"";
  bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IShellLinkW, reinterpret_cast<void**>(&link))) &&
              SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
              SUCCEEDED(file->Load(argv[1], STGM_READ)) &&
              SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
              SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH));
  if (file)
    file->Release();
  if (link)
    link->Release();
  CoUninitialize();
  if (!read) {
    std::fwprintf(stderr, L"cannot read shortcut %ls\n", argv[1]);
    return 1;
  }
  std::wprintf(L"%ls\n%ls\n", target, folder);
  return 0;
}
