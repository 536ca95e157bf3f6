/*
 * Builds the application's services in dependency order, then hooks them to the runtime's events
 * and puts up the splash. The constructor hands out a Main that is still under construction, so a
 * service may rely just on what was set before it. Loading is left to `_start`, which reads the
 * tables, pictures, progress and sound setting later. Small facts such as the sound choice and the
 * installation marks go through `so`, a store that `oneSQL` owns, and reach storage by an explicit
 * flush.
 */
#include "game/Main.h"

#include <algorithm>
#include <stdexcept>

#include "game/common/MyDB.h"
#include "game/common/MyTweet.h"
#include "game/common/Nex8Tracking.h"
#include "game/extensions/AdmobAdvert.h"
#include "game/extensions/Award.h"
#include "game/extensions/UMeng.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/InterAdMC.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/lib/VideoRewardsPlus.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/records/DataScene.h"
#include "game/scenes/splash/SplashScene.h"
#include "game/scenes/title/TitleScene.h"
#include "game/system/AdManager.h"
#include "game/system/MainShori.h"
#include "game/system/MyClickManager.h"
#include "game/system/MySqlLite.h"
#include "game/system/OneSQL.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "game/system/store/StoragePanel.h"
#include "runtime/Runtime.h"
#include "runtime/host/Device.h"

namespace vorlo {
namespace {

constexpr double kPressBrightness = -0.3;

Main* instance = nullptr;

Main::OsType osTypeOf(const rt::DeviceFacts& device) {
  if (device.isIOS()) return Main::OS_TYPE_IOS;
  return device.isAndroid() ? Main::OS_TYPE_ANDROID : Main::OS_TYPE_OTHERS;
}

// Registering a scene makes none: the lambda builds a new one at each call. It holds Main by
// reference, which works because Main owns the controller that keeps the factories.
template <class Scene>
SceneController::Factory factoryOf(Main& main) {
  return [&main] { return rt::make<Scene>(main); };
}

}  // namespace

Main::Registration::Registration(Main& main) {
  // Throwing here leaves `instance` on the first Main: a constructor that throws gets no
  // destructor call, so the failed second one can't clear it.
  if (instance) throw std::logic_error("the application is running already");
  instance = &main;
}

Main::Registration::~Registration() { instance = nullptr; }

Main& Main::getInstance() {
  if (!instance) throw std::logic_error("the application is not running");
  return *instance;
}

// Reads the device facts from the current runtime, so a runtime must exist before Main is made.
Main::Main(Settings chosen)
    : settings(std::move(chosen)), osType(osTypeOf(rt::Runtime::current().host().device.facts())) {
  myClickManager = std::make_unique<MyClickManager>(*this, kPressBrightness);
  mainShori = std::make_unique<MainShori>(*this);
  // Half of what the display has beyond the stage, as a negative offset, held at the artwork's
  // edge. A display 800 wide gives (640 - 800) / 2 = -80; one 1000 wide would give -180 and is
  // held at -120.
  stdX = std::max((stageWidth - displayWidth) / 2, STDX_MAX);
  stdY = std::max((stageHeight - displaynHeight) / 2, STDY_MAX);

  // `so` is set before the ads, the scenes and `noteInstallation`, which dereferences it.
  oneSQL = std::make_unique<OneSQL>(*this, settings.appPrefix);
  so = &oneSQL->getLocal(settings.appPrefix);
  setUpAds();
  setUpScenes();
  myTW = std::make_unique<MyTweet>(settings.domain, settings.appName, settings.appPrefix);
  pro = std::make_unique<Pro>();
  stm = std::make_unique<StatusManager>(*oneSQL, *pro);
  soundMaster = std::make_unique<SoundMaster>(*this);
  bitmapDataMaster = std::make_unique<BitmapDataMaster>(*pro);
  videoRewards = std::make_unique<VideoRewardsPlus>(*this);

  noteInstallation();
  // Comes after the services are made, because the listeners use `mainShori` and `soundMaster`
  // without a null check.
  listenToRuntime();
  // What the first curtain closes over once the splash has gone.
  blankPaper_ = &add<Clip>("blank_paper");
  addNamed<qf_splash>("qf_splash", *this)._start();
  StoragePanel::raise(*this);
}

// Defined here because the header only forward-declares the services, and `unique_ptr` needs the
// complete types to delete them.
Main::~Main() = default;

void Main::_start() {
  if (blankPaper_) blankPaper_->removeFromParent();
  // `pro` is loaded first, as the other two were constructed with a reference to it.
  pro->_init();
  bitmapDataMaster->_init();
  stm->_init();
  soundNGFlg = so->integer("soundNg") != 0;
}

void Main::saveSoundNGFlg(bool flag) {
  soundNGFlg = flag;
  so->data["soundNg"] = flag ? 1 : 0;
  so->flush();
}

// During a suspension just the number is stored, so a call from a scene can't set the runtime
// going again early.
void Main::setFps(int framesPerSecond) {
  fps = framesPerSecond;
  if (!chudanFlg) rt::Runtime::current().setFrameRate(fps);
}

// The lambdas capture `this`. `subscriptions_` is the last member declared, so it is destroyed
// before the services that the lambdas call.
void Main::listenToRuntime() {
  rt::Runtime& runtime = rt::Runtime::current();
  subscriptions_.push_back(runtime.deactivated.listen([this] { mainShori->_chudan(); }));
  subscriptions_.push_back(runtime.activated.listen([this] { mainShori->_active(); }));
  subscriptions_.push_back(runtime.exiting.listen([this] { mainShori->_exit(); }));
  subscriptions_.push_back(
      runtime.soundCued.listen([this](std::string_view name) { soundMaster->playSE(name); }));
}

void Main::setUpAds() {
  admobAdvert = std::make_unique<AdmobAdvert>();
  uMeng = std::make_unique<UMeng>();
  award = std::make_unique<Award>();
  adManager =
      std::make_unique<AdManager>(*this, settings.domain, settings.appID, settings.appPrefix, settings.vNo);
  adManager->useJishaZengamen();
  adManager->useJishaWall(rt::BitmapData::fromLibrary("JishaBackground"),
                          rt::BitmapData::fromLibrary("JishaCloseBtn"),
                          rt::BitmapData::fromLibrary("JishaTitle"));
  adManager->useInterAdMC();

  // Must follow `useInterAdMC`, since the interstitial is dereferenced at once.
  InterAdMC& interstitial = *adManager->interAdMC;
  interstitial.setSceneChangeDispCnt(3);
  interstitial.setSceneChangeDispSec(30);
  interstitial.setHouchiDispSec(60);
  interstitial.setHouchiOn(false);
  interstitial.setChudanFukkiOn(false);
  interstitial.setSceneChangeOn(false);

  ad_fotter = &adManager->addFotter();
  ad_rectan600 = &adManager->addRectangle(600);
  adManager->setAwardFlag();
}

void Main::setUpScenes() {
  sceneController = std::make_unique<SceneController>(*this);
  sceneController->setGate({.percent = 70, .seconds = 1});
  // The player has just sat through the splash, so the first curtain is less patient.
  sceneController->setOnetimeGate({.percent = 60, .seconds = 0.5});
  sceneController->registScence(SceneClass::SplashScene, factoryOf<SplashScene>(*this));
  sceneController->registScence(SceneClass::TitleScene, factoryOf<TitleScene>(*this));
  sceneController->registScence(SceneClass::DataScene, factoryOf<DataScene>(*this));
  sceneController->registScence(SceneClass::GameScene, factoryOf<GameScene>(*this));
}

void Main::noteInstallation() {
  // On the first launch "op" and "ed" start at 0. "ini" then keeps later launches from resetting
  // them.
  if (so->integer("ini") == 0) {
    so->data["ini"] = 1;
    so->data["op"] = 0;
    so->data["ed"] = 0;
    so->flush();
  }
  myDB = std::make_unique<MyDB>();
  // "install" turns 1 when the server has answered, so a notice that failed or timed out is sent
  // again at the next launch. Every system but iOS is reported as 2.
  if (so->integer("install") == 0)
    myDB->_install(settings.domain, settings.appPrefix, *so, osType == OS_TYPE_IOS ? 1 : 2);
}

}  // namespace vorlo
