/*
 * Loads a module and either calls its registration entry point or prints its version resource.
 * Both commands hold the module in a LoadedModule, so each return path unloads it, and what they
 * use from the module is used before that. A module that loads but lacks the entry point or the
 * version block gives the same exit status as one that does not load; a failure returned by the
 * entry point has a status of its own.
 */
#include "Commands.h"

#include "Options.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/Resources.h"
#include "platform/ole/HResult.h"

namespace duvo::regsvr {
namespace {

// A module, freed when its holder goes.
class LoadedModule {
public:
    // A failed load leaves the handle null and throws nothing, so callers test get() first.
    explicit LoadedModule(const std::string& path) : m_module(LoadLibrary(path.c_str())) {}
    // A copy would free the same handle a second time.
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule() {
        if (m_module) FreeLibrary(m_module);
    }
    HMODULE get() const { return m_module; }
    // The path as the system reports it, which may differ from the one given on the command line;
    // empty when it cannot be had.
    std::string Path() const {
        char path[4096];
        return GetModuleFileName(m_module, path, sizeof path) ? path : "";
    }

private:
    HMODULE m_module;
};

std::string Hex(unsigned value) {
    // "0x", eight digits and the closing null take 11 characters, so 16 are enough.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

std::string Version(std::uint32_t ms, std::uint32_t ls) {
    return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." + std::to_string(ls >> 16) +
           "." + std::to_string(ls & 0xFFFF);
}

// Knows a single system; PrintVersion puts the number beside the name, so that another value can
// still be told.
std::string SystemName(std::uint32_t os) { return os == DUVO_VOS_WINDOWS32 ? "32-bit Windows" : "unknown"; }

std::string FileTypeName(std::uint32_t type) {
    if (type == DUVO_VFT_DLL) return "dynamic-link library";
    if (type == DUVO_VFT_APP) return "application";
    return "unknown";
}

}  // namespace

// Two codes of self-registration get words that say which way the attempt went; the others are
// left to DescribeHResult.
std::string DescribeRegistration(long hr, bool unregister) {
    const std::string done = unregister ? "unregistered" : "registered";
    if (hr == SELFREG_E_TYPELIB)
        return "the type library could not be " + done + " (SELFREG_E_TYPELIB, 0x80040200)";
    if (hr == SELFREG_E_CLASS) return "a class could not be " + done + " (SELFREG_E_CLASS, 0x80040201)";
    const std::string words = ole::DescribeHResult(static_cast<HRESULT>(hr));
    const std::string code = Hex(static_cast<unsigned>(hr));
    // The code is added only when the words lack it, so it is not printed twice. The search is
    // case-sensitive and matches the capital digits that Hex writes, as in 0x8002801C.
    return words.find(code) == std::string::npos ? words + " (" + code + ")" : words;
}

int Register(const std::string& module, bool unregister, std::FILE* out, std::FILE* err) {
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    // Has to stay alive to the end of the function: the entry point's address is valid only while
    // the module is loaded.
    const LoadedModule loaded(module);
    if (!loaded.get()) {
        std::fprintf(err, "duvo-regsvr: %s\n", kernel::GetLastErrorText().c_str());
        return kNoModule;
    }
    using Entry = HRESULT (*)();
    // The cast checks nothing: it relies on the entry point having the signature of a
    // self-registration function, with no arguments and an HRESULT returned.
    const auto call = reinterpret_cast<Entry>(GetProcAddress(loaded.get(), entry));
    if (!call) {
        std::fprintf(err, "duvo-regsvr: %s\n", kernel::GetLastErrorText().c_str());
        return kNoModule;
    }
    // Cleared so that the reason added to the message below comes from this call and not from
    // something earlier.
    kernel::SetLastError(ERROR_SUCCESS, "");
    const HRESULT hr = call();
    const std::string path = loaded.Path();
    // Any success code counts as done, S_FALSE as well as S_OK.
    if (FAILED(hr)) {
        std::string message =
            entry + std::string(" in ") + path + " failed: " + DescribeRegistration(hr, unregister);
        if (!kernel::GetLastErrorText().empty()) message += ": " + kernel::GetLastErrorText();
        std::fprintf(err, "duvo-regsvr: %s\n", message.c_str());
        return kEntryPointFailed;
    }
    std::fprintf(out, "duvo-regsvr: %s in %s succeeded.\n", entry, path.c_str());
    return kSucceeded;
}

int PrintVersion(const std::string& module, std::FILE* out, std::FILE* err) {
    const LoadedModule loaded(module);
    if (!loaded.get()) {
        std::fprintf(err, "duvo-regsvr: %s\n", kernel::GetLastErrorText().c_str());
        return kNoModule;
    }
    const HRSRC found = FindResource(loaded.get(), MAKEINTRESOURCE(1), RT_VERSION);
    // The size must match exactly, since the bytes are read below as a DUVO_VERSION_INFO; a block
    // of another size would have another layout.
    if (!found || SizeofResource(loaded.get(), found) != sizeof(DUVO_VERSION_INFO)) {
        std::fprintf(err, "duvo-regsvr: %s has no version block\n", loaded.Path().c_str());
        return kNoModule;
    }
    // A reference and not a copy, so it must not be used once loaded has gone.
    const auto& v = *static_cast<const DUVO_VERSION_INFO*>(LoadResource(loaded.get(), found));
    std::fprintf(out, "Version block of %s\n", loaded.Path().c_str());
    std::fprintf(out, "  file version     %s\n", Version(v.fileVersionMS, v.fileVersionLS).c_str());
    std::fprintf(out, "  product version  %s\n", Version(v.productVersionMS, v.productVersionLS).c_str());
    std::fprintf(out, "  file flags       %s (mask %s)\n", Hex(v.fileFlags).c_str(),
                 Hex(v.fileFlagsMask).c_str());
    std::fprintf(out, "  system           %s (%s)\n", SystemName(v.fileOS).c_str(), Hex(v.fileOS).c_str());
    std::fprintf(out, "  file type        %s (%s)\n", FileTypeName(v.fileType).c_str(),
                 Hex(v.fileType).c_str());
    std::fprintf(out, "  file subtype     %s\n", Hex(v.fileSubtype).c_str());
    std::fprintf(out, "  strings %s\n", v.translation ? v.translation : "");
    for (std::uint32_t k = 0; k < v.stringCount; ++k) {
        // Keys are padded to 18 columns to line the values up; a longer key is printed whole and
        // pushes its value to the right.
        std::fprintf(out, "    %-18s \"%s\"\n", v.strings[k].key, v.strings[k].value);
    }
    return kSucceeded;
}

}  // namespace duvo::regsvr
