// What the tests know of the test module (TestModule.cpp): a module of
// another class than the control's, CCompteur, a counter behind the
// interface ICompteur, registered as "DUVO.Compteur.1".
#pragma once

#include "platform/ole/IUnknown.h"

namespace test_module {

inline constexpr unsigned kIdsName = 1;   // "Compteur d'essai"
inline constexpr unsigned kIdsEmpty = 2;  // ""

inline constexpr char kProgId[] = "DUVO.Compteur.1";

// {7694E937-3208-4373-BEC9-5A11A47D3976}
inline constexpr CLSID CLSID_Compteur = {
    0x7694E937, 0x3208, 0x4373, {0xBE, 0xC9, 0x5A, 0x11, 0xA4, 0x7D, 0x39, 0x76}};
// {B681106C-5337-4132-A8B4-4DC3C9A5D5D3}
inline constexpr GUID LIBID_Compteur = {
    0xB681106C, 0x5337, 0x4132, {0xA8, 0xB4, 0x4D, 0xC3, 0xC9, 0xA5, 0xD5, 0xD3}};
// {19C21E3A-CFDD-4C80-9E38-1134CF9842BF}
inline constexpr IID IID_ICompteur = {
    0x19C21E3A, 0xCFDD, 0x4C80, {0x9E, 0x38, 0x11, 0x34, 0xCF, 0x98, 0x42, 0xBF}};

struct ICompteur : IUnknown {
    static constexpr const IID& iid = IID_ICompteur;
    // 1 at the first call, then one more at each.
    virtual long Next() = 0;

protected:
    ~ICompteur() = default;
};

}  // namespace test_module
