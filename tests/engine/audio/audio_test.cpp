/*
 * Checks what audio sources send to the output. Most tests use the silent output, whose sounds
 * advance with the stage's frames and can be listed and counted. The last two choose an SDL driver
 * through the environment, and the mixer test there waits in real time, since its device doesn't
 * follow the stage.
 */
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "support/log_watch.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

class AudioTest : public StageTest {
 protected:
  void TearDown() override {
    StageTest::TearDown();
    // The variable belongs to the whole process and would otherwise reach later tests.
    unsetenv("SDL_AUDIODRIVER");
  }

  static void OpenDriver(const char* driver) {
    // This has to come before the device is opened, because SDL reads the variable at that point.
    setenv("SDL_AUDIODRIVER", driver, 1);
    AudioOutput::Install(OpenSoundDevice());
  }

  AudioSource& source_ = GameObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, ClipsAreFoundByPackagedNameOnly) {
  EXPECT_NEAR(AudioClip::Find("BGM").Length(), 38.4f, 0.01f);
  EXPECT_FALSE(AudioClip::Find("../audio/BGM"));
  source_.PlayOneShot(AudioClip::Load("Thunder"));
  EXPECT_EQ(TakeLoggedErrors("Thunder"), 1);
  EXPECT_FALSE(source_.IsPlaying());
}

TEST_F(AudioTest, SoundKeepsRealTimeAndWaitsWhilePaused) {
  source_.clip = AudioClip::Load("Countdown");
  Time::SetScale(0);
  source_.Play();
  source_.Pause();
  Stage::Get().SetPaused(true);
  // Resuming the stage must not wake a source that was paused by its own call.
  Stage::Get().SetPaused(false);
  RunSeconds(10);
  EXPECT_FALSE(source_.IsPlaying());

  source_.UnPause();
  // None of the clip was used up during the pause, so it ends between this step and the next. The
  // time scale of 0 doesn't slow it.
  RunSeconds(source_.clip.Length() - 0.1f);
  EXPECT_TRUE(source_.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source_.IsPlaying());
}

TEST_F(AudioTest, OneShotsLieOverTheLoopAndAllFollowTheSource) {
  const SilentAudioOutput& output = SilentAudioOutput::Get();
  source_.clip = AudioClip::Load("BGM");
  source_.loop = true;
  source_.Play();
  source_.PlayOneShot(AudioClip::Load("Drop"), 0.5f);
  // A second Play replaces the loop instead of adding to it, so two voices remain: the loop and
  // the one-shot.
  source_.Play();
  source_.SetVolume(0.5f);
  ASSERT_EQ(output.Sounding().size(), 2u);
  // The one-shot is in front because the loop was started anew after it. Its own 0.5 is multiplied
  // by the source's 0.5.
  EXPECT_EQ(output.Sounding().front().volume, 0.25f);
  // The music is 38.4 seconds long, so only its loop keeps it sounding after 40.
  RunSeconds(40);
  EXPECT_EQ(output.Sounding().size(), 1u);
  EXPECT_EQ(output.TimesPlayed("Drop"), 1);

  source_.Object().Destroy();
  RunFrames(1);
  EXPECT_TRUE(output.Sounding().empty());
}

TEST_F(AudioTest, TheGlobalPauseHoldsEverySourceAndWhatStartsDuringIt) {
  const SilentAudioOutput& output = SilentAudioOutput::Get();
  AudioSource& other = GameObject::Create("Other").Add<AudioSource>();
  source_.clip = AudioClip::Load("BGM");
  source_.Play();
  AudioSource::SetGlobalPause(true);
  other.PlayOneShot(AudioClip::Load("Drop"));
  EXPECT_TRUE(output.Sounding().empty());

  // The source's own pause outlasts the global one, so only the one-shot on the other source is
  // heard afterwards.
  source_.Pause();
  AudioSource::SetGlobalPause(false);
  ASSERT_EQ(output.Sounding().size(), 1u);
  EXPECT_EQ(output.Sounding().front().clip.Name(), "Drop");
}

TEST_F(AudioTest, NoDeviceGivesASilentGame) {
  OpenDriver("none");
  source_.PlayOneShot(AudioClip::Load("Drop"));
  EXPECT_TRUE(WasLogged("no sound device"));
  EXPECT_EQ(SilentAudioOutput::Get().TimesPlayed("Drop"), 1);
}

TEST_F(AudioTest, MixerKeepsTheMusicThroughABurstOfEffects) {
  OpenDriver("dummy");
  ASSERT_FALSE(WasLogged("no sound device"));
  AudioOutput& output = AudioOutput::Get();
  const VoiceId music = output.Play({.clip = AudioClip::Load("BGM"), .loop = true});
  VoiceId effect{};
  for (int i = 0; i < 100; ++i) effect = output.Play({.clip = AudioClip::Load("Drop"), .pitch = i % 2 ? 1.5f : 1});
  // Waits at most 10 seconds, in steps of 10 milliseconds, for the last effect to end.
  for (int i = 0; i < 1000 && output.IsActive(effect); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Without a real voice here, the next check would prove nothing.
  EXPECT_NE(effect, VoiceId::None);
  EXPECT_FALSE(output.IsActive(effect));
  EXPECT_TRUE(output.IsActive(music));
}

}  // namespace
}  // namespace plumfall
