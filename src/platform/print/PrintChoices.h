// What the print dialog offers and what its user chose: the destinations
// (every CUPS queue with its default media and resolution, the default queue
// first, then "PDF file"), the one selected, and the name of the file for
// "PDF file". A dialog window shows them as a list box and a file name
// field; a headless container sets them from its answer.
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
    explicit PrintChoices(std::vector<PrintDestination> queues);

    const std::vector<PrintDestination>& Destinations() const { return m_destinations; }
    // The list box's lines, one per destination (PrintDestination.h's Describe).
    std::vector<std::string> Labels() const;
    int Selected() const { return m_selected; }
    // False (the selection kept) for an index outside the list.
    bool Select(int index);
    // Selects the queue of that name; one the list does not hold is added
    // before "PDF file" with the defaults (printing to it fails when the
    // scheduler does not know it).
    void SelectQueue(const std::string& name);
    // Selects "PDF file" with that file name, at dpi.
    void SelectPdfFile(const std::string& path, int dpi = kDefaultDpi);
    const std::string& FileName() const { return PdfFile().path; }
    void SetFileName(std::string path) { PdfFile().path = std::move(path); }

    // The destination chosen, with the file name for "PDF file".
    const PrintDestination& Chosen() const { return m_destinations[static_cast<size_t>(m_selected)]; }

private:
    PrintDestination& PdfFile() { return m_destinations.back(); }
    const PrintDestination& PdfFile() const { return m_destinations.back(); }

    std::vector<PrintDestination> m_destinations;
    int m_selected = 0;
};

}  // namespace duvo::print
