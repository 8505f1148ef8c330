#pragma once

#include "Lumora/PresetsKeywords/KeywordItemTableCellView.hpp"

/// Whether the keyword is a header: the texts of "KeywordStateYes" and "KeywordStateNo".
class KeywordHeaderTableCellView : public KeywordItemTableCellView {
public:
    using KeywordItemTableCellView::KeywordItemTableCellView;
    std::string columnIdentifier() const override { return "KeywordHeaderTableColumn"; }
    std::string defaultIdentifier() const override { return "KeywordHeaderTableCellView"; }
    TableColumn makeTableColumn() const override;

protected:
    QString text(const KeywordItem* item) const override;
};
