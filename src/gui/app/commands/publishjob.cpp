/*
 * Takes a job through a fixed row of stages: settings, site check, opening the target, plan, and
 * transfer. Each stage can end the job early, leaving its reason in the listing and succeeded at
 * false. A connection test skips the site check and stops once the target is open, and a dry run
 * stops after the plan. The manifest and plan filled by planForTarget are handed on to runPublish.
 */
#include "gui/app/commands/publishjob.h"

#include "core/check/findingreport.h"
#include "core/publish/publishplan.h"
#include "core/publish/publishsettings.h"
#include "core/publish/publishsummary.h"
#include "core/publish/sitecheck.h"
#include "core/publish/sitecontents.h"

namespace webloom {

namespace {

QString text(const std::string& bytes) { return QString::fromStdString(bytes); }

} // namespace

PublishJobResult runPublishJob(const PublishJobRequest& request, PublishQuestions& questions,
                               const PublishProgressListener& progress, const std::atomic<bool>& cancelled)
{
    PublishJobResult result;
    const PublishSettingsRead settings = readPublishSettings(request.siteFolder);
    if (!settings.error.empty()) {
        result.listing = text(settings.error);
        return result;
    }
    SiteContents site;
    // A connection test needs no page, so errors in the site do not keep it from running.
    if (request.kind != PublishJobKind::TestConnection) {
        site = gatherSite(request.siteFolder, settings.settings, request.output);
        const SiteCheck check = checkSitePages(site.pages, request.output);
        std::string findings;
        // A page that could not be read contributes its read error in place of its findings.
        for (const PageFindings& page : check.pages)
            findings += page.readError.empty() ? textReport(page.page, page.findings) : page.readError + "\n";
        for (const std::string& error : site.errors)
            findings += error + "\n";
        for (const std::string& warning : site.warnings)
            findings += "warning: " + warning + "\n";
        result.listing = text(findings);
        // Warnings do not stop the job, but one error in a page or in gathering the site does, for
        // a dry run too. With anyway set the findings are still listed and the job goes on.
        if ((check.errors > 0 || !site.errors.empty()) && !request.anyway) {
            result.checkRefused = true;
            result.listing += QStringLiteral("Not published: the check found errors.\n");
            return result;
        }
    }
    if (request.address.sendsPasswordInClear())
        result.listing += QStringLiteral("Warning: this server has no TLS: the password goes over the network in the clear.\n");
    // May ask for a password or about an unknown host through questions, and so may block this
    // thread until the user answers.
    OpenedTarget opened = openPublishTarget(request.address, questions, request.ssh);
    if (!opened.target) {
        result.listing += text(opened.error) + "\n";
        return result;
    }
    if (request.kind == PublishJobKind::TestConnection) {
        result.succeeded = true;
        result.listing += QStringLiteral("Connected to %1.\n").arg(text(request.address.text()));
        return result;
    }
    ManifestStore store(site.folder, request.address.text());
    PublishManifest manifest;
    PublishPlan plan;
    if (const TargetResult planned = planForTarget(site, *opened.target, store, settings.settings.deletionLimit, manifest, plan);
        !planned) {
        result.listing += text(planned.error()) + "\n";
        return result;
    }
    // Listed before the deletion limit is tested, so a refused plan still shows what it would have
    // done.
    result.listing += text(planListing(plan));
    // The anyway flag has no say here: it passes over the check's errors, not over the deletion
    // limit.
    if (plan.deletionsRefused) {
        result.listing += QStringLiteral("Not published: more files would be deleted than the limit of the site's settings.\n");
        return result;
    }
    if (request.kind == PublishJobKind::DryRun) {
        result.succeeded = true;
        return result;
    }
    // Called with each progress report; false asks the run to stop, either because cancelled was
    // set or because the listener returned false. An empty listener counts as agreement.
    const PublishOutcome outcome = runPublish(plan, *opened.target, store, manifest, [&](const PublishProgress& now) {
        return !cancelled.load() && (!progress || progress(now));
    });
    if (outcome.status == PublishStatus::Cancelled) {
        result.listing += QStringLiteral("Cancelled after %1 files: every file on the target is whole, and the next publish sends the rest.\n")
                              .arg(outcome.filesSent);
        return result;
    }
    if (outcome.status == PublishStatus::Failed) {
        result.listing += text(outcome.error) + "\n";
        return result;
    }
    result.succeeded = true;
    result.summary = text(publishedSummary(outcome, request.address.text()));
    result.listing += result.summary + "\n";
    return result;
}

} // namespace webloom
