#pragma once

#include <unordered_map>
#include <vector>

namespace dusk {

/// Some lines of a table. The lines stay the table's own and live as long as it does.
template <class Line>
using Lines = std::vector<const Line*>;

/// Finds a line by its id in constant time. Of several lines with one id, the first added wins.
template <class Line>
class LineIndex {
public:
    /// False when the id was taken already.
    bool Add(int id, const Line& line) { return mLines.try_emplace(id, &line).second; }

    const Line* Find(int id) const {
        const auto found = mLines.find(id);
        return found == mLines.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<int, const Line*> mLines;
};

/// The lines that share an id, in the order added.
template <class Line>
class LineGroups {
public:
    void Add(int id, const Line& line) {
        Lines<Line>& group = mGroups[id];
        if (group.empty()) {
            mKeys.push_back(id);
        }
        group.push_back(&line);
    }

    /// Empty for an id without lines.
    const Lines<Line>& operator[](int id) const {
        static const Lines<Line> none;
        const auto found = mGroups.find(id);
        return found == mGroups.end() ? none : found->second;
    }

    const Line* First(int id) const {
        const Lines<Line>& group = (*this)[id];
        return group.empty() ? nullptr : group.front();
    }

    /// The ids in order of first appearance.
    const std::vector<int>& Keys() const { return mKeys; }
    int Count() const { return static_cast<int>(mKeys.size()); }

private:
    std::unordered_map<int, Lines<Line>> mGroups;
    std::vector<int> mKeys;
};

}  // namespace dusk
