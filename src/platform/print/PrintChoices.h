// What the print dialog offers and what its user chose: the destinations
// (every CUPS queue with its default media and resolution, the default queue
// first, then "PDF file"), the one selected, and the name and resolution of
// the PDF file. The dialog (CPrintDialog.h) shows them as its list box and
// fields and keeps what the user chose in them.
#pragma once

#include <string>
#include <vector>

#include "platform/print/PrintDestination.h"

namespace duvo::print {

class PrintChoices {
public:
    // The queues the scheduler knows (none when none answers), then "PDF
    // file"; the first is selected.
    static PrintChoices FromSystem();
    explicit PrintChoices(std::vector<PrintDestination> queues = {});

    const std::vector<PrintDestination>& Destinations() const { return m_destinations; }
    // The list box's lines, one per destination (PrintDestination.h's Describe).
    std::vector<std::string> Labels() const;
    int Selected() const { return m_selected; }
    // False (the selection kept) for an index outside the list.
    bool Select(int index);
    // The position of the queue of that name; -1 when the list holds none.
    int FindQueue(const std::string& name) const;
    // The position of "PDF file", the last.
    int PdfFileIndex() const { return static_cast<int>(m_destinations.size()) - 1; }
    const PrintDestination& PdfFile() const { return m_destinations.back(); }
    // The PDF file's name (UTF-8) and resolution (kDefaultDpi for one
    // outside 1 to kMaxDpi).
    void SetPdfFile(std::string path, int dpi);

    // The destination chosen, with the file name for "PDF file".
    const PrintDestination& Chosen() const { return m_destinations[static_cast<size_t>(m_selected)]; }

private:
    std::vector<PrintDestination> m_destinations;
    int m_selected = 0;
};

}  // namespace duvo::print
