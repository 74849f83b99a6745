// The game against a maker's server that fails: down, answering never, answering garbage,
// closing the connection halfway through the body, or only late. The server behind the
// faults is the embedded one or nginx with the deployment's configuration. Each fault must
// end on the game's own path (the connection-error screen, a retry, the page's notice, the
// screen carrying on) while frames keep running.
#include "app/app_delegate.h"
#include "desktop_host.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/device_clock.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless_backend.h"
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/purchase_service.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/web_view.h"
#include "fault_proxy.h"
#include "native/connect_native.h"
#include "nginx_server.h"
#include "screens/agree_scene.h"
#include "screens/title_scene.h"
#include "server/maker_server.h"
#include "state/game_manager.h"
#include "state/server_time.h"
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Fault = FaultProxy::Fault;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kDeviceStart = 1700000000;
/// The client's limits, shortened so that a stall runs out in seconds, not half a minute.
constexpr auto kConnectTimeout = 1000ms;
constexpr auto kTotalTimeout = 2000ms;
/// Real time a fault may take to reach its end: well past the time-outs and every retry.
constexpr auto kPatience = 120s;
constexpr const char* kGarbage = "\x89PNG\r\n\x1a\n\x00\xff<<not a ticker, not a page>>}}: {";

enum class Upstream { Embedded, Nginx };
enum class Endpoint { TimeServer, Ticker, NewsMarker, TermsPage };
/// `Down` stops the endpoint's server; the others are the proxy's faults.
enum class NetFault { Down, Stall, Garbage, CutMidBody, Late };

struct FaultCase {
  Endpoint endpoint;
  NetFault fault;
};

std::string nameOf(Endpoint endpoint) {
  switch (endpoint) {
    case Endpoint::TimeServer:
      return "TimeServer";
    case Endpoint::Ticker:
      return "Ticker";
    case Endpoint::NewsMarker:
      return "NewsMarker";
    case Endpoint::TermsPage:
      return "TermsPage";
  }
  return "";
}

std::string nameOf(NetFault fault) {
  switch (fault) {
    case NetFault::Down:
      return "Down";
    case NetFault::Stall:
      return "Stall";
    case NetFault::Garbage:
      return "Garbage";
    case NetFault::CutMidBody:
      return "CutMidBody";
    case NetFault::Late:
      return "Late";
  }
  return "";
}

std::string pathOf(Endpoint endpoint) {
  switch (endpoint) {
    case Endpoint::TimeServer:
      return MakerServer::kGettimePath;
    case Endpoint::Ticker:
      return MakerServer::kTickerPath;
    case Endpoint::NewsMarker:
      return MakerServer::kNewsMarkerPath;
    case Endpoint::TermsPage:
      return InstallSettings::kTermsPath;
  }
  return "";
}

// Names in test reports, instead of the bytes of each parameter.
void PrintTo(Upstream upstream, std::ostream* out) {
  *out << (upstream == Upstream::Embedded ? "embedded server" : "nginx");
}
void PrintTo(const FaultCase& fault, std::ostream* out) {
  *out << nameOf(fault.endpoint) << " " << nameOf(fault.fault);
}

Fault proxyFault(NetFault fault) {
  switch (fault) {
    case NetFault::Stall:
      return Fault::Stall;
    case NetFault::Garbage:
      return Fault::Garbage;
    case NetFault::CutMidBody:
      return Fault::CutMidBody;
    case NetFault::Late:
      return Fault::Late;
    case NetFault::Down:
      break;
  }
  return Fault::None;
}

class NetworkFaultTest : public ::testing::TestWithParam<std::tuple<Upstream, FaultCase>> {
 protected:
  static desktop_host::DesktopHost& host() { return desktop_host::DesktopHost::instance(); }
  static engine::Director& director() { return engine::Director::instance(); }
  static engine::KvStore& store() { return engine::KvStore::shared(); }
  Upstream upstream() const { return std::get<0>(GetParam()); }
  FaultCase faultCase() const { return std::get<1>(GetParam()); }

  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("fryer_faults_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::DeviceClock::setSource([this] { return now_.load(); });
    engine::DeviceClock::setTimeZone("UTC");
    engine::LogCapture::setEchoToStderr(false);
    engine::LogCapture::clear();
    engine::seedSharedRandom(3);
    GameManager::getInstance()->restoreInitialValues();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritableDataPath(folder_.string());
    files.setResourceRoot(FRYER_RESOURCE_DIR);
    files.setSearchPaths({});
    director().setBackend(&backend_);
    engine::setAudio(std::make_unique<engine::RecordingAudio>());
    engine::setPurchases(std::make_unique<engine::SimulatedStore>());
    engine::Device::setSink(std::make_unique<engine::RecordingDeviceSink>());
    engine::HttpClient::instance().setTimeouts(kConnectTimeout, kTotalTimeout);

    ASSERT_NO_FATAL_FAILURE(startUpstream());
    for (auto* proxy : {&timeProxy_, &siteProxy_, &tickerProxy_}) {
      *proxy = std::make_unique<FaultProxy>(upstreamPort_);
      ASSERT_TRUE((*proxy)->start());
      (*proxy)->setGarbage(std::string(kGarbage, sizeof kGarbage - 1));
    }
    const InstallSettings settings = settingsThroughProxies();
    desktop_host::DesktopHostSettings hostSettings;
    hostSettings.timeServerUrl = settings.timeServerUrl();
    hostSettings.dataFolder = folder_;
    host().configure(hostSettings);
    // The phone has a network; it is the maker's server that fails.
    host().setNetworkOverride(true);
    host().recordCalls();

    ASSERT_TRUE(store().open(AppDelegate::storePath()));
    store().setBool(StoreKey::kAgreeUser, faultCase().endpoint != Endpoint::TermsPage);
    store().setInt(StoreKey::kDialogSpeedup20, 0);
    ASSERT_TRUE(store().commit());
    breakEndpoint();
    app_ = std::make_unique<AppDelegate>(settings);
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
  }

  void TearDown() override {
    engine::HttpClient::instance().cancelAll();
    app_.reset();
    director().reset();
    engine::MainThreadQueue::instance().clear();
    ConnectNative::setNullDelegate();
    store().close();
    timeProxy_.reset();
    siteProxy_.reset();
    tickerProxy_.reset();
    if (embedded_) embedded_->stop();
    host().setNetworkOverride(std::nullopt);
    engine::Device::setSink(nullptr);
    director().setBackend(nullptr);
    engine::HttpClient::instance().setTimeouts(engine::HttpClient::kDefaultConnectTimeout,
                                               engine::HttpClient::kDefaultTotalTimeout);
    engine::DeviceClock::useSystemClock();
    fs::remove_all(folder_);
  }

  void startUpstream() {
    if (upstream() == Upstream::Embedded) {
      embedded_ = std::make_unique<MakerServer>(FRYER_SERVER_CONTENT_DIR,
                                                [this] { return int64_t(now_.load()); });
      ASSERT_TRUE(embedded_->start());
      upstreamPort_ = embedded_->port();
      return;
    }
    if (!NginxServer::isInstalled()) GTEST_SKIP() << "nginx is not installed";
    nginx_ = std::make_unique<NginxServer>();
    std::string why;
    ASSERT_TRUE(nginx_->start(FRYER_DEPLOY_NGINX_CONF, FRYER_SERVER_CONTENT_DIR, why)) << why;
    upstreamPort_ = nginx_->port();
  }

  /// The time server, the maker's site and the ticker file each behind a proxy of its own, as
  /// an installation's settings file can place them, so each can fail alone.
  InstallSettings settingsThroughProxies() {
    const fs::path file = folder_ / "settings.ini";
    std::ofstream(file) << "time_server = " << timeProxy_->baseUrl() << "\n"
                        << "site = " << siteProxy_->baseUrl() << "\n"
                        << "ticker = " << tickerProxy_->baseUrl() << MakerServer::kTickerPath
                        << "\n";
    InstallSettings settings = InstallSettings::load(file, false);
    EXPECT_TRUE(settings.messages().empty()) << settings.messages().front();
    return settings;
  }

  FaultProxy& proxyOf(Endpoint endpoint) {
    switch (endpoint) {
      case Endpoint::TimeServer:
        return *timeProxy_;
      case Endpoint::Ticker:
        return *tickerProxy_;
      case Endpoint::NewsMarker:
      case Endpoint::TermsPage:
        break;
    }
    return *siteProxy_;
  }

  void breakEndpoint() {
    FaultProxy& proxy = proxyOf(faultCase().endpoint);
    if (faultCase().fault == NetFault::Down) {
      proxy.goDown();
    } else {
      proxy.setFault(pathOf(faultCase().endpoint), proxyFault(faultCase().fault));
    }
  }

  // --- Frames: the device clock moves with them, and real time passes too, so the client's
  // time-outs run out as they would on a phone.
  void frame() {
    now_ = now_.load() + kFrame;
    director().stepFrame(float(kFrame));
    std::this_thread::sleep_for(200us);
  }
  void run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) frame();
  }
  bool runUntil(const std::function<bool()>& reached) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!reached() && std::chrono::steady_clock::now() < limit) frame();
    return reached();
  }
  std::string screen() const {
    engine::Scene* scene = director().runningScene();
    return scene != nullptr && !director().isTransitioning() ? scene->className() : "";
  }
  bool reachScreen(const std::string& name) {
    const bool reached = runUntil([&] { return screen() == name; });
    EXPECT_TRUE(reached) << "never reached " << name << "; on " << screen();
    return reached;
  }
  /// The title's downloads have had their answers, or their failures.
  bool titleRequestsEnded() {
    run(3);
    return runUntil([] { return engine::HttpClient::instance().requestsInFlight() == 0; });
  }
  void tap(const std::string& name) {
    engine::Node* node = director().runningScene()->findByName(name);
    ASSERT_NE(node, nullptr) << name;
    const engine::Size size = node->contentSize();
    const engine::Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    backend_.inject({engine::InputEvent::Kind::TouchBegan, 0, centre});
    frame();
    backend_.inject({engine::InputEvent::Kind::TouchEnded, 0, centre});
    frame();
  }
  /// After its end the game goes on: frames still run, nothing is stuck waiting.
  void expectFramesGoOn() {
    const uint64_t before = director().frameCount();
    run(1);
    EXPECT_GE(director().frameCount() - before, 59u);
  }

  void toFryer() {
    ASSERT_TRUE(reachScreen("TitleScene"));
    run(2.5);
    tap(TitleScene::kStartButtonName);
  }

  fs::path folder_;
  std::atomic<double> now_{kDeviceStart};
  engine::HeadlessBackend backend_{AppDelegate::kDesignSize};
  std::unique_ptr<MakerServer> embedded_;
  std::unique_ptr<NginxServer> nginx_;
  int upstreamPort_ = 0;
  std::unique_ptr<FaultProxy> timeProxy_, siteProxy_, tickerProxy_;
  std::unique_ptr<AppDelegate> app_;
};

TEST_P(NetworkFaultTest, EndsOnTheGamesOwnPath) {
  const FaultCase fault = faultCase();
  const bool fails = fault.fault != NetFault::Late && fault.fault != NetFault::Garbage;
  switch (fault.endpoint) {
    case Endpoint::TimeServer: {
      // The fryer asks for the time as it opens: a failure leaves for the connection-error
      // screen; answers without a usable time are asked again until the tenth.
      ASSERT_NO_FATAL_FAILURE(toFryer());
      if (fault.fault == NetFault::Late) {
        ASSERT_TRUE(reachScreen("Main"));
        EXPECT_TRUE(runUntil([&] {
          return director().runningScene()->findByName("dialog_wait_for_get_real_time") == nullptr;
        })) << "the late time never arrived";
        break;
      }
      ASSERT_TRUE(reachScreen("ConnectErrorScene"));
      const int asked = timeProxy_->requestsFor(MakerServer::kGettimePath);
      if (fault.fault == NetFault::Garbage) {
        EXPECT_EQ(asked, ServerTime::kMaxUnusableAnswers);
      } else {
        EXPECT_LE(asked, 1) << "a failed time fetch is not asked again";
      }
      EXPECT_EQ(store().getString(StoreKey::kServerAnchorDate, "0"), "0");
      break;
    }
    case Endpoint::Ticker: {
      // The title screen downloads the ticker file at every visit; a failed download leaves
      // for the connection-error screen, anything received is kept and the title goes on.
      if (fails) {
        ASSERT_TRUE(reachScreen("ConnectErrorScene"));
        EXPECT_EQ(tickerProxy_->requestsFor(MakerServer::kTickerPath) > 0,
                  fault.fault != NetFault::Down);
        break;
      }
      ASSERT_TRUE(reachScreen("TitleScene"));
      ASSERT_TRUE(titleRequestsEnded());
      EXPECT_EQ(screen(), "TitleScene");
      break;
    }
    case Endpoint::NewsMarker: {
      // The badge's marker is only compared when it arrives: no answer, no badge, nothing kept.
      ASSERT_TRUE(reachScreen("TitleScene"));
      ASSERT_TRUE(titleRequestsEnded());
      run(1);
      EXPECT_EQ(screen(), "TitleScene");
      engine::Node* badge = director().runningScene()->findByName(TitleScene::kNewsBadgeName);
      ASSERT_NE(badge, nullptr);
      EXPECT_EQ(badge->isVisible(), fault.fault == NetFault::Late);
      EXPECT_FALSE(store().has(StoreKey::kNewsMeta));
      break;
    }
    case Endpoint::TermsPage: {
      // The terms screen shows its page's notice when the page fails, whatever a server sends
      // otherwise, and the terms can still be accepted.
      ASSERT_TRUE(reachScreen("AgreeScene"));
      auto* page = dynamic_cast<engine::WebView*>(
          director().runningScene()->findByName(AgreeScene::kWebViewName));
      ASSERT_NE(page, nullptr);
      ASSERT_TRUE(runUntil([&] { return !page->isLoading(); }));
      EXPECT_EQ(page->lastError().empty(), !fails) << page->lastError();
      EXPECT_FALSE(page->shownTexts().empty());
      tap(AgreeScene::kAgreeButtonName);
      EXPECT_TRUE(runUntil([&] { return screen() != "" && screen() != "AgreeScene"; }));
      EXPECT_TRUE(store().getBool(StoreKey::kAgreeUser, false));
      break;
    }
  }
  expectFramesGoOn();
}

std::vector<FaultCase> allCases() {
  std::vector<FaultCase> cases;
  for (Endpoint endpoint :
       {Endpoint::TimeServer, Endpoint::Ticker, Endpoint::NewsMarker, Endpoint::TermsPage}) {
    for (NetFault fault : {NetFault::Down, NetFault::Stall, NetFault::Garbage, NetFault::CutMidBody,
                           NetFault::Late}) {
      cases.push_back({endpoint, fault});
    }
  }
  return cases;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Upstream, FaultCase>>& info) {
  const Upstream upstream = std::get<0>(info.param);
  const FaultCase fault = std::get<1>(info.param);
  return std::string(upstream == Upstream::Embedded ? "Embedded" : "Nginx") + "_" +
         nameOf(fault.endpoint) + "_" + nameOf(fault.fault);
}

INSTANTIATE_TEST_SUITE_P(Faults, NetworkFaultTest,
                         ::testing::Combine(::testing::Values(Upstream::Embedded, Upstream::Nginx),
                                            ::testing::ValuesIn(allCases())),
                         caseName);

}  // namespace
