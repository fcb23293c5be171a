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

void PrintChoices::SelectQueue(const std::string& name) {
    for (size_t i = 0; i + 1 < m_destinations.size(); ++i) {
        if (m_destinations[i].name == name) {
            m_selected = static_cast<int>(i);
            return;
        }
    }
    PrintDestination queue;
    queue.kind = PrintDestination::Kind::Queue;
    queue.name = name;
    m_destinations.insert(m_destinations.end() - 1, std::move(queue));
    m_selected = static_cast<int>(m_destinations.size()) - 2;
}

void PrintChoices::SelectPdfFile(const std::string& path, int dpi) {
    PdfFile() = PdfFileDestination(path, dpi);
    m_selected = static_cast<int>(m_destinations.size()) - 1;
}

}  // namespace duvo::print
