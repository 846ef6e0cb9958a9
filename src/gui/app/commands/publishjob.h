#pragma once

#include "core/html/htmloutput.h"
#include "core/publish/publishaddress.h"
#include "core/publish/publishrun.h"
#include "core/publish/sshsettings.h"
#include "core/publish/targetopening.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <string>

namespace webloom {

// What one run of the publish dialog does on its thread: reach the target
// only, list what a publish would do, or publish.
enum class PublishJobKind { TestConnection, DryRun, Publish };

// What a job asks and tells, each on the thread of the object it is given to.
struct PublishJobRequest {
    PublishJobKind kind = PublishJobKind::DryRun;
    std::string siteFolder;
    PublishAddress address;
    HtmlOutput output;
    SshSettings ssh;
    bool anyway = false; // publish although the check finds errors
};

// How a job ended: its text for the dialog's listing (the check's findings,
// the dry run's listing, or why it failed) and, after a publish, the status
// bar's sentence.
struct PublishJobResult {
    bool succeeded = false;
    bool checkRefused = false; // the check found errors; "Publish Anyway" may go on
    QString listing;
    QString summary;
};

// Runs request off the GUI thread (whatever runs it: a QThread's body),
// asking questions through questions, telling progress and stopping when
// cancelled is set.
PublishJobResult runPublishJob(const PublishJobRequest& request, PublishQuestions& questions,
                               const PublishProgressListener& progress, const std::atomic<bool>& cancelled);

} // namespace webloom
