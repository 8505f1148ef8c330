#pragma once

#include "Lumora/PresetsKeywords/KeywordItemTableCellView.hpp"

/// How many synonyms the keyword has, in decimal; "0" without a keyword.
class KeywordSynonymsTableCellView : public KeywordItemTableCellView {
public:
    using KeywordItemTableCellView::KeywordItemTableCellView;
    std::string columnIdentifier() const override { return "KeywordSynonymsTableColumn"; }
    std::string defaultIdentifier() const override { return "KeywordSynonymsTableCellView"; }
    TableColumn makeTableColumn() const override;

protected:
    QString text(const KeywordItem* item) const override;
};
