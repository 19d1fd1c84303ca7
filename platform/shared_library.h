#pragma once

namespace dialtally {

// A shared library opened by its soname when it is first needed instead of being linked: a run
// that never needs it maps none of it, nor what it brings along. Once opened it stays loaded,
// since threads it started may still run its code.
class SharedLibrary {
  public:
    // False when the library is not installed or cannot be loaded.
    bool Open(const char* soname);
    // `function` is set to the library's function `name`; false when it has none of that name.
    template <typename Function>
    bool Find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }

  private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
};

}  // namespace dialtally
