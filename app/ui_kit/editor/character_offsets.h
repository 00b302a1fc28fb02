// Positions in a text as Qt counts them, in UTF-16 units, and as assistive technology counts them, in characters: a
// flag or an emoji beyond the first plane is two units but one character.
#pragma once

#include <optional>
#include <vector>

class QTextDocument;

namespace veltora {

class CharacterOffsets {
public:
    explicit CharacterOffsets(const QTextDocument& document) : m_document(document) {}

    /// The character that `units` units from the start begin or fall into.
    int toCharacters(int units) const;
    /// Where the character `characters` from the start begins, in units.
    int toUnits(int characters) const;

    /// The text has changed: the next question reads it afresh.
    void reset() { m_pairs.reset(); }

private:
    /// Where each surrogate pair of the text begins, in units, in order.
    const std::vector<int>& pairs() const;

    const QTextDocument& m_document;
    mutable std::optional<std::vector<int>> m_pairs;
};

} // namespace veltora
