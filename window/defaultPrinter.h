#pragma once

#include <QPrinter>
#include <QString>

#include <memory>

// Opens a job on the system's default printer as it stands now, or says in words a teacher can
// act on why no job can go there. The print set-up may change while the program runs, so it is
// looked up afresh every time.
std::unique_ptr<QPrinter> OpenDefaultPrinter(QString &problem);
