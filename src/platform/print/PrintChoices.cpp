/*
 * Keeps the destinations in one vector, queues first and the PDF file last. Positions in it are
 * shared by the labels, the selection and the queue search.
 */
#include "platform/print/PrintChoices.h"

namespace duvo::print {

PrintChoices PrintChoices::FromSystem() { return PrintChoices(QueueDestinations()); }

PrintChoices::PrintChoices(std::vector<PrintDestination> queues) : m_destinations(std::move(queues)) {
    m_destinations.push_back(PdfFileDestination(""));
}

std::vector<std::string> PrintChoices::Labels() const {
    std::vector<std::string> labels;
    for (const PrintDestination& d : m_destinations) labels.push_back(Describe(d));
    return labels;
}

bool PrintChoices::Select(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_destinations.size()) return false;
    m_selected = index;
    return true;
}

int PrintChoices::FindQueue(const std::string& name) const {
    // The search stops before the last entry, so a name equal to the PDF file's own finds only a
    // real queue.
    for (int i = 0; i < PdfFileIndex(); ++i)
        if (m_destinations[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

void PrintChoices::SetPdfFile(std::string path, int dpi) {
    // Replacing the entry in place keeps every position, and so the selection, valid.
    m_destinations.back() =
        PdfFileDestination(std::move(path), dpi >= 1 && dpi <= kMaxDpi ? dpi : kDefaultDpi);
}

}  // namespace duvo::print
