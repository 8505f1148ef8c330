#pragma once

#include <QButtonGroup>
#include <QIcon>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

/// A row of joined buttons of which one at most is selected; each segment's tag is its index.
class SegmentedControl : public QWidget {
public:
    explicit SegmentedControl(const std::vector<std::string>& labels = {}, QWidget* parent = nullptr);

    /// Replaces the segments by one per label, none selected.
    void setSegments(const std::vector<std::string>& labels);
    int segmentCount() const;
    /// The selected segment, -1 when none is.
    int selectedSegment() const;
    void setSelectedSegment(int segment);
    /// A segment that is not enabled takes no clicks; all are enabled at first.
    void setSegmentEnabled(int segment, bool enabled);
    bool isSegmentEnabled(int segment) const;
    /// A segment shown by an image, its label becoming its tool tip.
    void setSegmentImage(int segment, const QIcon& image);
    /// Called when the user selects a segment, with its index.
    std::function<void(int)> onSelect;

private:
    QButtonGroup group_;
};
