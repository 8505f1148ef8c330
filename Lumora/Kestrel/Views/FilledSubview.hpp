#pragma once

class QWidget;

/// Makes `child` the only content of `parent`, filling it to every edge (the previous content is deleted).
void setFilledSubview(QWidget& parent, QWidget* child);
/// Adds `child` over the content of `parent`, filling it to every edge.
void addFilledSubview(QWidget& parent, QWidget* child);
/// Adds `child` at its own size in the middle of `parent`.
void addCenteredSubview(QWidget& parent, QWidget* child);
