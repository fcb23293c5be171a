// A printer context's document side: where its pages go and what the page
// looks like. The printing platform implements it (a PDF file, a CUPS queue)
// and makes the context with DeviceContext::CreateForDocument; CDC::StartDoc,
// StartPage, EndPage, EndDoc and AbortDoc call it, and their results are its
// answers: a positive value, or SP_ERROR.
//
// The context has no pixels: its drawing is recorded into the document's
// recorder, which the document replays at EndPage.
#pragma once

#include <memory>
#include <string>

#include "platform/base/CPoint.h"

namespace duvo::gdi {

class DeviceContext;
class Recorder;

// The page of a printer in its device units: the printable area (HORZRES by
// VERTRES, where device (0, 0) is), the sheet (PHYSICALWIDTH by
// PHYSICALHEIGHT) and where the printable area starts on it
// (PHYSICALOFFSETX, PHYSICALOFFSETY), at dpi device units per inch.
struct PrinterGeometry {
    CSize printable;
    CSize physical;
    CPoint offset;
    int dpi = 600;
};

class PrinterDocument {
public:
    virtual ~PrinterDocument() = default;

    // page: the printer context the call is made on. name: the document's
    // name, Windows-1252 bytes.
    virtual int StartDoc(DeviceContext& page, const std::string& name) = 0;
    virtual int StartPage(DeviceContext& page) = 0;
    virtual int EndPage(DeviceContext& page) = 0;
    virtual int EndDoc(DeviceContext& page) = 0;
    virtual int AbortDoc(DeviceContext& page) = 0;

    // Where the page's drawing is recorded.
    virtual std::shared_ptr<Recorder> PageRecorder() const = 0;
};

}  // namespace duvo::gdi
