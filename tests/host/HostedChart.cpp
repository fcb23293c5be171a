/*
 * Registers the built module through its own DllRegisterServer, then makes the control by its
 * registered name and fills it with three items and two bars; module, host and control must come
 * up in that order.
 */
#include "host/HostedChart.h"

#include <gtest/gtest.h>

#include "platform/kernel/LastError.h"
#include "platform/kernel/Module.h"
#include "platform/ole/HResult.h"

namespace host_test {

RegisteredModule::RegisteredModule() {
    const HMODULE module = LoadLibrary(DUVO_MODULE);
    EXPECT_NE(module, nullptr) << duvo::kernel::GetLastErrorText();
    // GetProcAddress needs a loaded module, so a failed load stops here, its failure already
    // recorded.
    if (!module) return;
    const auto registerServer = reinterpret_cast<HRESULT (*)()>(GetProcAddress(module, "DllRegisterServer"));
    EXPECT_EQ(registerServer ? registerServer() : E_FAIL, S_OK) << duvo::kernel::GetLastErrorText();
    FreeLibrary(module);
}

HostedChart::HostedChart(int width, int height) : chart(host, "DUVO.DUVOCtrl.1", width, height) {
    chart.Put("iniAfficheGroupe", false);
    for (int id : {10, 20, 30}) chart.Call("AddItem", id, "Équipe", "", 0xFFFFFF);
    chart.Call("AddPlage", 1, 501, "Escalier", "Commande 1047", kBar501, 0, 10, "20050222", "20050224");
    chart.Call("AddPlage", 2, 502, "Fenêtres", "", 0xA0611F, 0, 20, "20050228", "20050301");
    chart.Call("Refresh");
}

}  // namespace host_test
