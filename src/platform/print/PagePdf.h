// One page of recorded drawing written as a PDF file, the way a print to a
// PDF file writes it (PdfFileOutput.h: beside the file first, renamed once
// whole): what a form shows, as vectors and text.
#pragma once

#include <optional>
#include <string>

#include "platform/gdi/PrinterDocument.h"
#include "platform/gdi/Recorder.h"

namespace duvo::print {

// The records of target (none when nullopt) over base, if given, on a page of
// geometry's sheet; title: UTF-8. False with the reason in *error when the
// file cannot be written.
bool WritePdfPage(const std::string& path, const std::string& title, const gdi::Recorder& records,
                  std::optional<gdi::TargetId> target, const gdi::PrinterGeometry& geometry,
                  const gdi::PixelBlock* base, std::string* error);

}  // namespace duvo::print
