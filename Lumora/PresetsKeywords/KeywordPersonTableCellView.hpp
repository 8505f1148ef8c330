#pragma once

#include "Lumora/PresetsKeywords/KeywordItemTableCellView.hpp"

/// Whether the keyword is a person: the texts of "KeywordStateYes" and "KeywordStateNo".
class KeywordPersonTableCellView : public KeywordItemTableCellView {
public:
    using KeywordItemTableCellView::KeywordItemTableCellView;
    std::string columnIdentifier() const override { return "KeywordPersonTableColumn"; }
    std::string defaultIdentifier() const override { return "KeywordPersonTableCellView"; }
    TableColumn makeTableColumn() const override;

protected:
    QString text(const KeywordItem* item) const override;
};
