// A call that may wait for ever on the system (a display that takes the connection and never
// answers, a FIFO where a file should be): run on a thread of its own, its answer waited for within
// a bound. A call that does not answer in time is left to end by itself; its answer is dropped.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <pthread.h>

template <typename Answer>
class TBoundedCall {
public:
  // The answer of the call, or none when it did not come within the bound. Where no thread can be
  // started the call is made on this one.
  static std::optional<Answer> within(int boundMs, std::function<Answer()> call)
  {
    auto shared = std::make_shared<Shared>();
    shared->call = std::move(call);
    auto* handed = new std::shared_ptr<Shared>(shared);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int failed = pthread_create(&thread, &attributes, &TBoundedCall::run, handed);
    pthread_attr_destroy(&attributes);
    if (failed != 0) {
      delete handed;
      return shared->call();
    }
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->done.wait_for(lock, std::chrono::milliseconds(boundMs), [&] { return shared->answer.has_value(); });
    return shared->answer;
  }

private:
  struct Shared {
    std::function<Answer()> call;
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Answer> answer;
  };

  static void* run(void* handed)
  {
    const std::unique_ptr<std::shared_ptr<Shared>> owner(static_cast<std::shared_ptr<Shared>*>(handed));
    Shared& shared = **owner;
    Answer answer = shared.call();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    shared.answer = std::move(answer);
    shared.done.notify_all();
    return nullptr;
  }
};
