#include "ui_kit/editor/character_offsets.h"

#include <QTextDocument>

#include <algorithm>

namespace veltora {

const std::vector<int>& CharacterOffsets::pairs() const {
    if (!m_pairs) {
        // Only while assistive technology reads, and once for each change of the text.
        const QString text = m_document.toPlainText();
        std::vector<int> pairs;
        for (int unit = 0; unit + 1 < text.size(); ++unit) {
            if (text[unit].isHighSurrogate() && text[unit + 1].isLowSurrogate()) {
                pairs.push_back(unit++);
            }
        }
        m_pairs = std::move(pairs);
    }
    return *m_pairs;
}

int CharacterOffsets::toCharacters(int units) const {
    const std::vector<int>& pairs = this->pairs();
    // A pair that begins before `units` is one character fewer, and one that `units` falls into is its first unit.
    return units - int(std::lower_bound(pairs.begin(), pairs.end(), units) - pairs.begin());
}

int CharacterOffsets::toUnits(int characters) const {
    const std::vector<int>& pairs = this->pairs();
    // The pair at index i begins at character pairs[i] - i, which grows with i.
    int low = 0;
    int high = int(pairs.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        if (pairs[middle] - middle < characters) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return characters + low;
}

} // namespace veltora
