#pragma once

class FormMain;
class PrinterService;

// Prints the sheet as it stands: title, headings, six rows of picture and words, the name.
// It only reads the window.
void PrintSheet(FormMain &form, PrinterService &printer);

// Menu Print: the sheet as it stands goes to the window's print job (the default printer unless
// a test says otherwise) without waiting for it; when it cannot be printed the window's message
// seam says why, and the sheet stays as it was.
void PrintFromMenu(FormMain &form);
