#pragma once

class QWidget;

// Tells assistive technology that a widget was enabled or disabled, as Qt does when it repaints
// the whole widget for the change; used by the elements that repaint less than that.
void AnnounceEnabledChange(QWidget *widget);
