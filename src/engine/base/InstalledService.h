#pragma once

namespace tarn {

// A platform service that a backend may replace: the one installed last, or the built-in
// `Default` while none is installed (installing null goes back to it).
template <class Interface, class Default>
class InstalledService {
  public:
    static Interface& Current() {
        static Default fallback;
        Interface* installed = Slot();
        return installed != nullptr ? *installed : fallback;
    }
    static void Install(Interface* service) { Slot() = service; }

  private:
    static Interface*& Slot() {
        static Interface* installed = nullptr;
        return installed;
    }
};

}  // namespace tarn
