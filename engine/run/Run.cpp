#include "engine/run/Run.h"

#include "engine/person/RecordMaker.h"
#include "engine/run/RunReader.h"

#include "classlib/core/Text.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Records a thread makes before it hands them on: large writes, little memory whatever the count.
constexpr std::uint64_t kStretch = 1024;

// The threads take stretches of records in turn and make them side by side; whichever finishes
// the next stretch due writes it, and any that follow it ready, so no thread waits for another
// to finish. A thread that gets too far ahead of the writing waits, which bounds the memory.
class OrderedRun {
public:
  OrderedRun(const WordLists& lists, const RunSettings& settings,
             const RunPlan& plan, ByteSink& sink, const RunProgress& progress)
      : lists_(lists), settings_(settings), columnBytes_(plan.columnBytes), sink_(sink),
        progress_(progress), stretches_((settings.count + kStretch - 1) / kStretch),
        threads_(static_cast<unsigned>(
            std::clamp<std::uint64_t>(stretches_, 1, std::max(1u, settings.threads)))),
        room_(plan.room) {}

  // Writes the header and then the records, once every thread has started: a thread that
  // cannot start fails the run before anything is written.
  void Run(std::string_view header) {
    std::vector<std::thread> helpers;
    try {
      for (unsigned i = 1; i < threads_; ++i) {
        helpers.emplace_back([this] { Work(); });
      }
    } catch (const std::system_error& e) {
      Fail(std::make_exception_ptr(EThreadError(
          "cannot start thread " + IntToStr(static_cast<std::int64_t>(helpers.size()) + 1) +
          " of " + IntToStr(threads_) + " (" + e.what() + "); give fewer threads")));
    }
    std::unique_lock lock(mutex_);
    if (!failure_) {
      try {
        sink_.Write(header); // no thread writes before started_
      } catch (...) {
        failure_ = std::current_exception();
      }
    }
    started_ = true;
    changed_.notify_all();
    lock.unlock();
    Work();
    for (std::thread& helper : helpers) {
      helper.join();
    }
    if (failure_) {
      std::rethrow_exception(failure_);
    }
  }

private:
  void Work() {
    try {
      StretchMaker maker(lists_, settings_);
      const auto format = MakeRecordFormat(settings_.format, columnBytes_);
      RecordBuffer buffer;
      std::uint64_t stretch = 0;
      while (TakeStretch(stretch, buffer)) {
        const std::uint64_t begin = stretch * kStretch;
        buffer.Clear();
        AppendStretch(maker, *format, settings_, room_, begin,
                      std::min(settings_.count, begin + kStretch), buffer);
        HandOn(stretch, buffer);
      }
    } catch (...) {
      Fail(std::current_exception());
    }
  }

  // The first failure ends the run: every thread stops at its next stretch.
  void Fail(std::exception_ptr failure) {
    const std::lock_guard lock(mutex_);
    if (!failure_) {
      failure_ = failure;
    }
    changed_.notify_all();
  }

  // The next stretch to make, and a spare buffer for it; false when there is none to make.
  bool TakeStretch(std::uint64_t& stretch, RecordBuffer& buffer) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return failure_ || (started_ && next_ < written_ + 2 * threads_); });
    if (failure_ || next_ == stretches_) {
      return false;
    }
    stretch = next_++;
    if (!spares_.empty()) {
      buffer = std::move(spares_.back());
      spares_.pop_back();
    }
    return true;
  }

  void HandOn(std::uint64_t stretch, RecordBuffer& buffer) {
    std::unique_lock lock(mutex_);
    ready_.emplace(stretch, std::move(buffer));
    while (!writing_ && !failure_) {
      const auto due = ready_.find(written_);
      if (due == ready_.end()) {
        break;
      }
      RecordBuffer bytes = std::move(due->second);
      ready_.erase(due);
      writing_ = true;
      lock.unlock();
      sink_.Write(bytes.View());
      lock.lock();
      writing_ = false;
      ++written_;
      if (progress_) {
        progress_(std::min(settings_.count, written_ * kStretch));
      }
      spares_.push_back(std::move(bytes));
      changed_.notify_all();
    }
  }

  const WordLists& lists_;
  const RunSettings& settings_;
  const std::vector<ValueBytes>& columnBytes_;
  ByteSink& sink_;
  const RunProgress& progress_;
  const std::uint64_t stretches_;
  const unsigned threads_;
  const std::size_t room_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t next_ = 0;    // stretches taken
  std::uint64_t written_ = 0; // stretches written
  bool writing_ = false;
  bool started_ = false; // every thread has started and the header is written
  std::map<std::uint64_t, RecordBuffer> ready_;
  std::vector<RecordBuffer> spares_;
  std::exception_ptr failure_;
};

} // namespace

void WriteRun(const WordLists& lists, const RunSettings& settings, ByteSink& sink,
              const RunProgress& progress) {
  const RunPlan plan = PlanRun(lists, settings); // before anything is written
  const auto format = MakeRecordFormat(settings.format, plan.columnBytes);
  std::string text;
  format->AppendHeader(text);
  OrderedRun(lists, settings, plan, sink, progress).Run(text);
  text.clear();
  format->AppendFooter(settings.count, text);
  sink.Write(text);
}
