/*
 * Runs timers without a window. A process-wide map links each system timer id to its Win32Timer
 * because the callback receives only the id. Start restarts a running timer, and Stop removes the
 * mapping.
 */
#include "classlib/widgetsets/win32/Win32Timer.h"

#include "classlib/core/Exception.h"

#include <map>

namespace {

std::map<UINT_PTR, Win32Timer*>& Running() {
  static std::map<UINT_PTR, Win32Timer*> running;
  return running;
}

} // namespace

void Win32Timer::Start(int intervalMs) {
  Stop();
  id_ = SetTimer(nullptr, 0, static_cast<UINT>(intervalMs), &Elapsed);
  if (id_ == 0) {
    throw Exception("The system cannot start a timer");
  }
  Running()[id_] = this;
}

void Win32Timer::Stop() {
  if (id_ != 0) {
    KillTimer(nullptr, id_);
    Running().erase(id_);
    id_ = 0;
  }
}

void CALLBACK Win32Timer::Elapsed(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = Running().find(id);
  // Ids of stopped timers are not in the map, so a late tick for them is ignored.
  if (found != Running().end()) {
    found->second->tick_();
  }
}
