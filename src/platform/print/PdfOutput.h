// Where a printed document's PDF goes: a file or a print queue. A document
// opens it at StartDoc, writes the PDF into it as it is made, and closes it
// at EndDoc (the PDF is then handed over whole) or discards it (nothing is
// left behind: no file, no job).
#pragma once

#include <cstddef>
#include <string>

namespace duvo::print {

class PdfOutput {
public:
    virtual ~PdfOutput() = default;
    // title: the document's name, UTF-8. A positive job number, or -1 when
    // the destination refuses the document.
    virtual int Open(const std::string& title) = 0;
    // False when the bytes could not be kept.
    virtual bool Write(const unsigned char* data, std::size_t size) = 0;
    // Hands the PDF over; false when that fails, and then nothing is left.
    virtual bool Close() = 0;
    virtual void Discard() = 0;
};

}  // namespace duvo::print
