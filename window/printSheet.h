#pragma once

class FormMain;
class PrinterService;

// Prints the sheet as it stands: title, headings, six rows of picture and words, the name.
// It only reads the window.
void PrintSheet(FormMain &form, PrinterService &printer);

// Menu Print: the sheet goes where the window's printer seam says (the default printer unless a
// test says otherwise); when it cannot be printed the window's message seam says why, and the
// sheet stays as it was.
void PrintFromMenu(FormMain &form);
