#pragma once
#include <atomic>
#include <memory>
#include <mutex>

/// The one instance of a plain manager or data store (`class Model_LevelDataProxy : public
/// Singleton<Model_LevelDataProxy>`). T needs a public parameterless constructor. The instance is created
/// on first use and never replaced; it lives until the process ends.
template <class T> class Singleton {
public:
    /// The one T, created on the first call. Creation is guarded by `Lock` with a second check inside it,
    /// so two callers never create two instances. A constructor that throws leaves the instance absent
    /// and the exception passes to the caller; the next call tries again.
    static T& Instance() {
        if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
        std::lock_guard<std::mutex> guard(Lock);
        if (!_instance.load(std::memory_order_relaxed)) {
            _owner = std::make_unique<T>();
            _instance.store(_owner.get(), std::memory_order_release);
        }
        return *_instance.load(std::memory_order_relaxed);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::atomic<T*> _instance{nullptr};
    static inline std::unique_ptr<T> _owner;
    /// Guards creation only; reads of an existing instance take no lock.
    static inline std::mutex Lock;
};
