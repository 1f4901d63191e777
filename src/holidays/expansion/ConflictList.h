#pragma once

#include "holidays/expansion/IndexIterator.h"
#include "holidays/rules/RuleGroups.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quorvel {

// The occurrences a load dropped because their date was already marked: a list of texts in
// ascending byte order (as strcmp orders them), one per dropped occurrence. A load may drop
// hundreds of millions, so the list keeps per date only which definition kept it and how many
// lost it; a text is formed when asked for, and the definitions that lost a date are found
// and sorted when one of that date's texts is first asked for. A list view pages through it by
// index: count(), then text(i) for the rows it shows.
//
// Not for use from several threads at once: reading fills caches.
class ConflictList {
public:
    using const_iterator = IndexIterator<ConflictList, std::string>;

    ConflictList() = default;
    // Per day of the supported range (offset from EarliestDate): the definition of `groups`
    // that keeps the day, and how many occurrences of others dropped it.
    ConflictList(std::shared_ptr<const RuleGroups> groups, std::span<const std::int32_t> keptBy,
                 std::span<const std::uint32_t> droppedOn);

    std::size_t count() const { return m_dates.empty() ? 0 : m_dates.back().end; }
    std::size_t size() const { return count(); }
    bool empty() const { return m_dates.empty(); }
    // The i-th text in ascending order; empty for an index not below count().
    std::string text(std::size_t i) const;
    std::string operator[](std::size_t i) const { return text(i); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count()}; }

    void clear();

private:
    // A date that lost occurrences; the dates are kept in the order their texts sort.
    struct DroppedDate {
        std::uint32_t offset; // days after EarliestDate
        std::int32_t keptBy;  // the definition that marks the date
        std::uint64_t end;    // the texts of this date and every one before it
    };
    struct SortedLosers {
        std::size_t date = 0; // index into m_dates
        std::vector<std::int32_t> definitions;
    };

    // The definitions that lost m_dates[date], in the order of their texts.
    const std::vector<std::int32_t>& losersOf(std::size_t date) const;

    std::shared_ptr<const RuleGroups> m_groups;
    std::vector<DroppedDate> m_dates;
    // A list view asks for neighbouring rows: the occurrences of the last year asked about and
    // the losers of the last few dates are kept.
    mutable int m_hitsYear = 0;
    mutable std::vector<RuleGroups::Hit> m_hits;
    mutable std::vector<SortedLosers> m_recent; // most recent first
};

} // namespace quorvel
