#pragma once

#include <QString>

#include <cstdint>

class FormMain;

// The slot of a row that has the focus. It is not stored: it is which marker shows and which
// group takes clicks.
enum class SlotColumn
{
    Picture,
    Shape,
    Colour,
    Size
};

// The caption of a word slot that has not been filled yet.
inline const QString EmptySlotText = QStringLiteral("...............");

constexpr std::int16_t RowCount = 6;

// Shows the one marker of (row, column) and enables the one group whose clicks fit it.
void SelectSlot(FormMain &form, std::int16_t row, SlotColumn column);

void StartSheet(FormMain &form);
void NewSheet(FormMain &form);
void EndProgram(FormMain &form);
