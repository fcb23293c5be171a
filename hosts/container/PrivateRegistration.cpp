/*
 * Makes the control's ProgID known for one run when the registry lacks it. The lookup comes first;
 * only when it finds no such class is a module searched for, a temporary folder made, the
 * process's registry pointed at a file there, and the module's own DllRegisterServer called to
 * fill it. The PrivateRegistry handed back owns both the folder and the redirection, so the caller
 * must keep it for as long as the control is to be found.
 */
#include "PrivateRegistration.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ControlFactory.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/RegistryFiles.h"
#include "platform/ole/ComCreation.h"
#include "platform/ole/Utf16.h"

namespace duvo::container {
namespace {

namespace fs = std::filesystem;

constexpr char kModuleName[] = "libduvo.so";

// The first module of the places looked in, or empty.
std::string FindModule(const std::string& buildModule) {
    std::error_code ignored;
    // The overloads with an error code report a missing path through their result instead of
    // throwing, so a candidate that does not exist is just passed over.
    const fs::path here = fs::canonical("/proc/self/exe", ignored).parent_path();
    const std::vector<fs::path> places = {here / kModuleName, here / DUVO_INSTALLED_MODULE_DIR / kModuleName,
                                          fs::path(buildModule)};
    // The order of the places decides: the first regular file wins, and it is returned as an
    // absolute path with its links resolved.
    for (const fs::path& place : places) {
        if (fs::is_regular_file(place, ignored)) return fs::canonical(place, ignored).string();
    }
    return {};
}

}  // namespace

PrivateRegistry::~PrivateRegistry() {
    // The redirection ends before the folder goes, so that the registry never points at a deleted
    // file.
    kernel::SetRegistryFiles(std::nullopt);
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

bool RegisterForThisRun(const char* program, const std::string& buildModule,
                        std::unique_ptr<PrivateRegistry>* registry, std::string* error) {
    const std::string progID = ole::Utf16ToUtf8(kControlProgID);
    // Clears any older error, so that it cannot be taken for the reason of this lookup.
    kernel::SetLastError(ERROR_SUCCESS, "");
    CLSID clsid;
    const HRESULT known = CLSIDFromProgID(kControlProgID, &clsid);
    if (SUCCEEDED(known)) return true;
    // Only CO_E_CLASSSTRING means that the ProgID is not registered. Any other failure is
    // reported, not covered up by a private registry.
    if (known != CO_E_CLASSSTRING) {
        *error = "cannot look " + progID + " up: " + ole::DescribeFailure(known);
        return false;
    }
    const std::string module = FindModule(buildModule);
    if (module.empty()) {
        *error = progID + " is not registered, and no " + kModuleName + " was found to register for this run";
        return false;
    }

    const char* temporary = std::getenv("TMPDIR");
    // mkdtemp needs the six X at the end and replaces them in place, so folder holds the real name
    // afterwards. An empty TMPDIR counts as unset.
    std::string folder =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/" + program + "-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        *error = "cannot make a registry for this run in " + fs::path(folder).parent_path().string();
        return false;
    }
    *registry = std::make_unique<PrivateRegistry>(folder);
    const std::string file = folder + "/registry";
    // Must come before the module's entry point runs, or its entries would go to the usual
    // registry. The owner already exists here, so the failure returns below leave the cleanup to
    // it.
    kernel::SetRegistryFiles(kernel::RegistryFiles{{file}, file});

    const HMODULE loaded = LoadLibrary(module.c_str());
    using Entry = HRESULT (*)();
    const auto registerServer =
        loaded ? reinterpret_cast<Entry>(GetProcAddress(loaded, "DllRegisterServer")) : nullptr;
    // A module that did not load or lacks the entry point becomes E_FAIL, and the message then
    // takes its reason from the last error, read before FreeLibrary is called.
    const HRESULT hr = registerServer ? registerServer() : E_FAIL;
    if (FAILED(hr)) {
        *error = "cannot register " + module +
                 " for this run: " + (registerServer ? ole::DescribeFailure(hr) : kernel::GetLastErrorText());
    }
    if (loaded) FreeLibrary(loaded);
    if (FAILED(hr)) return false;
    const char* quiet = std::getenv("DUVO_RUN_QUIET");
    if (!quiet || !*quiet) {
        std::fprintf(stderr, "%s: %s is not registered; using %s for this run only\n", program,
                     progID.c_str(), module.c_str());
    }
    return true;
}

}  // namespace duvo::container
