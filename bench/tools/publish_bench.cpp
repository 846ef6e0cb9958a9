// Publishing over SFTP as a user runs webloom-publish, against a real sshd
// on loopback, each against its floor in the same run:
// - the first publish of 1,000 random pages, each with two pictures of its
//   own, against OpenSSH's sftp -b putting the same files (goal: at most
//   1.5 times the floor);
// - a publish after 10 pages changed: its time (goal: at most 2 s) and the
//   files it sent, which must be those 10 HTML files and nothing else.
// The folder is $WEBLOOM_BENCH_FOLDER when set, else the system's temporary
// folder; the benchmark is skipped, saying why, when sshd cannot start.

#include "fullpage.h"
#include "runcommand.h"
#include "sitebatch.h"
#include "sshserver.h"

#include "core/files/pagefilewriter.h"
#include "core/publish/publishmanifest.h"
#include "core/publish/sitecontents.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace webloom {
namespace {

namespace fs = std::filesystem;

constexpr int PageCount = 1000;
constexpr int ChangedPages = 10;

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A site, a server, and a home whose .ssh holds the key the server takes.
struct PublishBench {
    fs::path root = benchFolder() / ("webloom-publish-bench-" + std::to_string(::getpid()));
    fs::path site = root / "site";
    fs::path home = root / "home";
    SshServer server{(root / "server").string()};
    std::string problem;
    int targets = 0;

    PublishBench()
    {
        fs::create_directories(site / "pics");
        fs::create_directories(home / ".ssh");
        fs::create_directories(root / "server");
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace);
        std::mt19937 random(7);
        for (int i = 0; i < PageCount; ++i) {
            const std::string n = std::to_string(i);
            std::string text = pageFileText(randomFullPage(static_cast<unsigned>(i)));
            replaceAll(text, "/home/user/site/pictures/logo.gif", "pics/logo" + n + ".gif");
            replaceAll(text, "/home/user/site/arrow.gif", "pics/arrow" + n + ".gif");
            replaceAll(text, "/home/user/site/bg.gif", "pics/bg.gif");
            std::ofstream(site / ("page" + n + ".wbl"), std::ios::binary) << text;
            for (const std::string& picture : {"pics/logo" + n + ".gif", "pics/arrow" + n + ".gif"}) {
                std::string bytes(2000 + random() % 6000, '\0');
                for (char& c : bytes)
                    c = static_cast<char>(random());
                std::ofstream(site / picture, std::ios::binary) << bytes;
            }
        }
        std::ofstream(site / "pics/bg.gif", std::ios::binary) << "GIF89a background";
        if (!server.start()) {
            problem = "no SSH server: " + server.whyNot();
            return;
        }
        fs::copy_file(server.userKey(), home / ".ssh/id_ed25519");
        ::setenv("HOME", home.c_str(), 1);
    }
    ~PublishBench()
    {
        server.stop();
        std::error_code error;
        fs::remove_all(root, error);
    }

    // A new, empty folder on the server.
    std::string newTarget()
    {
        const fs::path target = root / ("www" + std::to_string(++targets));
        fs::create_directories(target);
        return target.string();
    }
    std::string address(const std::string& target) const
    {
        return "sftp://" + server.user() + "@127.0.0.1:" + std::to_string(server.port()) + target;
    }
    CommandRun publish(const std::string& target, std::vector<std::string> options = {})
    {
        std::vector<std::string> command{WEBLOOM_PUBLISH, "--anyway"};
        command.insert(command.end(), options.begin(), options.end());
        command.push_back(site.string());
        command.push_back(address(target));
        return runMeasured(command);
    }
    // OpenSSH's sftp putting the files the publish sends, into target.
    CommandRun sftpFloor(const std::string& target)
    {
        const fs::path batch = root / "batch";
        std::ofstream out(batch);
        out << "-mkdir \"" << target << "/pics\"\n";
        for (const SiteFile& file : gatherSite(site.string(), PublishSettings{}, HtmlOutput{}).files)
            out << "put \"" << file.source << "\" \"" << target << "/" << file.path << "\"\n";
        out.close();
        return runMeasured({"sftp", "-q", "-b", batch.string(), "-P", std::to_string(server.port()), "-o",
                            "UserKnownHostsFile=" + (home / ".ssh/known_hosts").string(), "-o", "BatchMode=yes",
                            "-i", server.userKey(), server.user() + "@127.0.0.1"});
    }
};

void BM_SftpFirstPublish(benchmark::State& state)
{
    PublishBench bench;
    if (!bench.problem.empty()) {
        state.SkipWithError(bench.problem.c_str());
        return;
    }
    // Trusts the server and compiles the pages, as a first dry run would.
    bench.publish(bench.newTarget(), {"--dry-run", "--accept-host-key"});
    Clock::duration published{};
    Clock::duration floor{};
    for (auto _ : state) {
        fs::remove_all(bench.site / ".webloom-published");
        const CommandRun run = bench.publish(bench.newTarget());
        floor += bench.sftpFloor(bench.newTarget()).took;
        published += run.took;
        state.SetIterationTime(std::chrono::duration<double>(run.took).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["publish_ms"] = milliseconds(published) / iterations;
    state.counters["sftp_ms"] = milliseconds(floor) / iterations;
    state.counters["ratio"] = milliseconds(published) / milliseconds(floor);
}
BENCHMARK(BM_SftpFirstPublish)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SftpChangedPublish(benchmark::State& state)
{
    PublishBench bench;
    if (!bench.problem.empty()) {
        state.SkipWithError(bench.problem.c_str());
        return;
    }
    const std::string target = bench.newTarget();
    bench.publish(target, {"--accept-host-key"});
    const ManifestStore store(bench.site.string(), bench.address(target));
    Clock::duration published{};
    std::size_t sent = 0;
    std::size_t sentHtml = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < ChangedPages; ++i) {
            const fs::path page = bench.site / ("page" + std::to_string(i * 97) + ".wbl");
            std::ifstream in(page, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::size_t titleEnd = text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2) + 2;
            text.insert(text.find("\r\n", titleEnd), " " + std::to_string(round));
            std::ofstream(page, std::ios::binary | std::ios::trunc) << text;
        }
        const PublishManifest before = store.read();
        state.ResumeTiming();
        const CommandRun run = bench.publish(target);
        published += run.took;
        state.SetIterationTime(std::chrono::duration<double>(run.took).count());
        for (const auto& [path, entry] : store.read().files) {
            const auto old = before.files.find(path);
            if (old == before.files.end() || old->second.hash != entry.hash) {
                ++sent;
                sentHtml += path.ends_with(".htm") ? 1 : 0;
            }
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["publish_ms"] = milliseconds(published) / iterations;
    state.counters["files_sent"] = static_cast<double>(sent) / iterations;
    state.counters["html_sent"] = static_cast<double>(sentHtml) / iterations;
}
BENCHMARK(BM_SftpChangedPublish)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
