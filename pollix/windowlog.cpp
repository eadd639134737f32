/*
 * Passes the form's input changes to the log as CSV lines. A null log_ means logging is over,
 * after Fail or Close, and later changes, reopenings and closings then do nothing.
 */
#include "pollix/windowlog.h"

#include "pollix/inputmonitor.h"
#include "pollix/mainunit.h"
#include "pollix/report.h"
#include "translations/catalogue.h"

TWindowLog::TWindowLog(TForm1& form, std::unique_ptr<TLogFile> log, const QString& path,
                       const char* command)
    : form_(form), log_(std::move(log)), path_(path), command_(command) {
    form.SetOnInputChange([this](const TInputChange& change) {
        if (!log_) return;
        if (const auto error = log_->Append(CsvLine(change))) Fail(*error);
    });
}

// The handler captures this, so it is removed here; the form must outlive this object.
TWindowLog::~TWindowLog() {
    form_.SetOnInputChange({});
}

void TWindowLog::Reopen() {
    if (!log_) return;
    if (const auto error = log_->Reopen()) Fail(*error);
}

void TWindowLog::Close() {
    if (!log_) return;
    // The result is kept before the log is destroyed. Unlike Fail, this leaves the caption alone.
    const auto error = log_->Close();
    log_.reset();
    if (error) {
        failed_ = true;
        ReportError(command_, LogWriteError(path_, *error));
    }
}

void TWindowLog::Fail(const QString& error) {
    failed_ = true;
    log_.reset();
    ReportError(command_, LogWriteError(path_, error));
    //: The window's caption once the log has failed; %1 is what the system said went wrong
    form_.SetCaption(Catalogue::translate("Pollix", "Pollix: log not written (%1)").arg(error));
}
