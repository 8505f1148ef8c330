#pragma once

#include "Lumora/Kestrel/Views/TokenField.hpp"

/// A token field whose natural height follows its tokens: as high as the rows its tokens need at its width, plus
/// `insetDeltaY` above and below. It grows as soon as a token no longer fits on its row.
class ResizingTokenField : public TokenField {
public:
    static constexpr int insetDeltaY = 2;

    explicit ResizingTokenField(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
};
