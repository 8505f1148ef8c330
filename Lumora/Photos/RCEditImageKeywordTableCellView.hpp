#pragma once

#include "Lumora/ValueEditors/KeywordEditionKeywordTableCellView.hpp"

/// The rows of the keywords sheet's outline: the keyword's name. The object value is the keyword node.
class RCEditImageKeywordTableCellView : public KeywordEditionKeywordTableCellView {
public:
    using KeywordEditionKeywordTableCellView::KeywordEditionKeywordTableCellView;
    std::string columnIdentifier() const override { return "RCEditImageKeywordTableColumn"; }
    std::string defaultIdentifier() const override { return "RCEditImageKeywordTableCellView"; }
};
