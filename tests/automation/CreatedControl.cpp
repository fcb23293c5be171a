/*
 * Registers the linked module's class factories, creates a control by class id in a site, and
 * turns a control's state into text that tests compare before and after a call. The factories are
 * declared before the site, so they are registered when the creation looks up the class, and they
 * are the last member to go. A failed step is recorded as a test failure and construction goes on.
 */
#include "CreatedControl.h"

#include <gtest/gtest.h>

#include <sstream>

#include "module/ClassIds.h"
#include "module/Module.h"
#include "platform/ole/IClassFactory.h"

namespace automation_test {

namespace {

// The factory of clsid from the module linked into the program.
ComPtr<IUnknown> ModuleFactory(const CLSID& clsid) {
    ComPtr<IUnknown> factory;
    EXPECT_EQ(DllGetClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(factory.Out())), S_OK);
    return factory;
}

}  // namespace

ModuleClassObjects::ModuleClassObjects()
    : m_control(CLSID_DUVO, ModuleFactory(CLSID_DUVO)),
      m_page(CLSID_DUVOPropPage, ModuleFactory(CLSID_DUVOPropPage)) {
    EXPECT_FALSE(m_control.Failed());
    EXPECT_FALSE(m_page.Failed());
}

namespace {

CRect ClientOf(CWnd* container) {
    CRect client;
    if (container) container->GetClientRect(&client);
    return client;
}

}  // namespace

// nowhere is declared before site, so it is already built when the site is bound to it.
CreatedControl::CreatedControl(CWnd* container)
    : site(container ? *container : nowhere, ClientOf(container)) {
    EXPECT_EQ(site.CreateControl(CLSID_DUVO), S_OK);
    dispatch = ComPtr<IUnknown>(site.GetControlUnknown()).As<IDispatch>();
    // ctrl takes no reference of its own: it stays valid only while dispatch or the site keeps the
    // object alive.
    ctrl = dynamic_cast<CDUVOCtrl*>(dispatch.get());
    EXPECT_NE(ctrl, nullptr);
}

void CreatedControl::Activate() { EXPECT_EQ(site.DoVerb(OLEIVERB_UIACTIVATE), S_OK); }

std::string StateOf(const CDUVOCtrl& c) {
    std::ostringstream s;
    s << "properties " << c.iniCouleurFond << ' ' << c.iniNbJours << ' ' << c.iniHauteurItem << ' '
      << c.iniHauteurEntete << ' ' << c.iniLargeurMarge << " '" << c.iniPremierJour.c_str() << "' "
      << c.iniPlageFixe << ' ' << c.iniDeplacementY << ' ' << c.iniScroll << ' ' << c.iniAfficheJours << ' '
      << c.iniAffichageSemaine << ' ' << c.iniAfficheItem << ' ' << c.iniSelectionPlage << ' '
      << c.iniAfficheGroupe << '\n';
    s << "groups";
    for (int i = 0; i < c.m_tabGroupes.GetSize(); ++i) s << ' ' << c.m_tabGroupes[i].IdGroupe;
    s << "\nitems";
    for (int i = 0; i < c.m_tabItems.GetSize(); ++i) s << ' ' << c.m_tabItems[i].IdItem;
    s << "\nbars";
    for (int i = 0; i < c.m_tabPlages.GetSize(); ++i) {
        const CPlage& p = c.m_tabPlages[i];
        s << ' ' << p.IdPlage << ":" << p.LibPlage.c_str() << ":" << p.DateDebut.c_str() << "-"
          << p.DateFin.c_str() << ":" << p.CouleurFond << ":" << (p.pJours ? p.pJours->GetSize() : -1);
    }
    s << "\ncounters " << c.m_nNbPlages << ' ' << c.m_nNbGroupes << ' ' << c.m_nNbItems << ' '
      << c.m_nNbLignesItems << ' ' << c.m_nNbLignesGroupes << "\ncreation " << c.m_bCreationPlage << ' '
      << c.m_nIdPlageCreation << "\nmodified " << c.IsModified() << '\n';
    return s.str();
}

}  // namespace automation_test
