// A holder for one per-process pointer, created on first use.
//
// It is a plain holder, not an operating-system thread slot: the console is single-threaded,
// so one pointer for the whole process serves.
#ifndef TALLYTERM_CONSOLE_THREAD_LOCAL_POINTER_H
#define TALLYTERM_CONSOLE_THREAD_LOCAL_POINTER_H

#include <memory>

namespace System {

class ThreadLocalStorage {
  public:
    virtual ~ThreadLocalStorage() = default;
    virtual void SetPointer(void* p) { pointer_ = p; }
    virtual void* GetPointer() const { return pointer_; }

  private:
    void* pointer_ = nullptr;
};

template <typename T>
class ThreadLocalPointer {
  public:
    ~ThreadLocalPointer() {
        if (storage_) delete static_cast<T*>(storage_->GetPointer());
    }
    // The object, created with `new T` when none is held yet.
    T* GetPointer() {
        if (!storage_) storage_ = std::make_unique<ThreadLocalStorage>();
        if (storage_->GetPointer() == nullptr) storage_->SetPointer(new T());
        return static_cast<T*>(storage_->GetPointer());
    }

  private:
    std::unique_ptr<ThreadLocalStorage> storage_;
};

}  // namespace System

#endif
