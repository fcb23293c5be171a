/* The resource table of a module: what every module of this system (the
 * control's libduvo.so, a program that links a module in) exports with C
 * linkage as
 *
 *     const DUVO_RESOURCE_TABLE* DllGetResourceTable(void);
 *
 * beside its DllRegisterServer, DllUnregisterServer, DllGetClassObject and
 * DllCanUnloadNow. The table and everything it points at are constant and
 * stay valid while the module is loaded; the table's address is the
 * module's handle (HMODULE, platform/kernel/Module.h).
 *
 * Each resource has a type (a name below), a numeric id and a language, and
 * is looked up by type and id (platform/kernel/Resources.h). What the data
 * holds depends on the type:
 *
 *   "STRING"   the text in Windows-1252, size bytes, followed by a NUL that
 *              size does not count
 *   "VERSION"  one DUVO_VERSION_INFO (below); size is its size
 *   "TYPELIB"  a type library in the binary format of
 *              platform/ole/TypeLibFormat.h, size bytes
 *   "BITMAP", "CURSOR"
 *              the module's own typed constants, read only by the module's
 *              own code (their layout is the module's)
 *   "ICON", "DIALOG"
 *              one duvo::dialog::IconResource, one duvo::dialog::DialogTemplate
 *              (platform/dialog/Icon.h, DialogTemplate.h): the constants the
 *              module's dialogs are shown from, in the dialog layer's types
 *
 * A C header: a program in any language can read a module's strings,
 * version and type library through it.
 */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DUVO_RESOURCE_TABLE_FUNCTION "DllGetResourceTable"
#define DUVO_RESOURCE_TABLE_VERSION 1u

/* Resource types. */
#define DUVO_RT_STRING "STRING"
#define DUVO_RT_VERSION "VERSION"
#define DUVO_RT_TYPELIB "TYPELIB"
#define DUVO_RT_BITMAP "BITMAP"
#define DUVO_RT_CURSOR "CURSOR"
#define DUVO_RT_ICON "ICON"
#define DUVO_RT_DIALOG "DIALOG"

/* Languages (LANGID). */
#define DUVO_LANG_FRENCH 0x040Cu  /* French (France) */
#define DUVO_LANG_ENGLISH 0x0409u /* English (United States) */

typedef struct DUVO_RESOURCE {
    const char* type; /* DUVO_RT_... */
    uint32_t id;
    uint16_t language; /* DUVO_LANG_... */
    const void* data;
    size_t size; /* bytes at data */
} DUVO_RESOURCE;

typedef struct DUVO_RESOURCE_TABLE {
    uint32_t version; /* DUVO_RESOURCE_TABLE_VERSION */
    uint32_t count;
    const DUVO_RESOURCE* entries; /* count of them, in any order */
} DUVO_RESOURCE_TABLE;

/* The version block: numbers first, then the strings of one language and
 * code page. Versions are four 16-bit numbers, the first two in the MS
 * word (1.0.0.1 is MS 0x00010000, LS 0x00000001). */
typedef struct DUVO_VERSION_STRING {
    const char* key;   /* "FileVersion", "ProductName", ... */
    const char* value; /* may be empty */
} DUVO_VERSION_STRING;

typedef struct DUVO_VERSION_INFO {
    uint32_t fileVersionMS, fileVersionLS;
    uint32_t productVersionMS, productVersionLS;
    uint32_t fileFlagsMask, fileFlags;
    uint32_t fileOS;         /* DUVO_VOS_... */
    uint32_t fileType;       /* DUVO_VFT_... */
    uint32_t fileSubtype;    /* 0 for a library */
    const char* translation; /* the strings' language and code page in hexadecimal, "040904b0" */
    uint32_t stringCount;
    const DUVO_VERSION_STRING* strings;
} DUVO_VERSION_INFO;

#define DUVO_VOS_WINDOWS32 0x4u /* 32-bit Windows */
#define DUVO_VFT_APP 0x1u       /* an application */
#define DUVO_VFT_DLL 0x2u       /* a dynamic-link library */

#ifdef __cplusplus
}
#endif
