#pragma once

// Tells Qt's accessibility how to present the program's own elements (elements.h): a word is
// heard by its caption and a slot by its name and what it holds, a picture box is a picture, and
// a group's markers are no members of it. Each element calls this as it is made, so that it is
// presented so from the first question about it on; calling it again changes nothing.
void PresentElementsAccessibly();
