#include "CreatedControl.h"

#include <gtest/gtest.h>

#include <sstream>

#include "module/ClassIds.h"
#include "module/Module.h"
#include "platform/ole/IClassFactory.h"

namespace automation_test {

CreatedControl::CreatedControl() {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(DllGetClassObject(CLSID_DUVO, IID_IClassFactory, reinterpret_cast<void**>(factory.Out())),
              S_OK);
    if (!factory) return;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(dispatch.Out())),
              S_OK);
    ctrl = dynamic_cast<CDUVOCtrl*>(dispatch.get());
    EXPECT_NE(ctrl, nullptr);
}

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
