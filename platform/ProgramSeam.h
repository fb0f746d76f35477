#pragma once

namespace platform {

// One program-wide object behind an interface: the default one unless a
// test installs another. The interface's header declares the default beside
// it, as `template <> Interface& ProgramSeam<Interface>::Default();`, and the
// library that implements the default defines it, so that a program reaches
// the seam through the interface alone.
template <class Interface>
class ProgramSeam {
  public:
    static Interface& Program() { return installed_ != nullptr ? *installed_ : Default(); }

    // Makes the given object the program's for the guard's lifetime; the one
    // before is back once it goes. Guards end in the reverse order of their
    // start, as scopes and members do.
    class Installed {
      public:
        explicit Installed(Interface& replacement) : previous_(installed_) {
            installed_ = &replacement;
        }
        ~Installed() { installed_ = previous_; }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;

      private:
        Interface* previous_;
    };

  private:
    static Interface& Default();

    static inline Interface* installed_ = nullptr;
};

template <class Interface>
using Installed = typename ProgramSeam<Interface>::Installed;

}  // namespace platform
