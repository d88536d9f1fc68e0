/*
 * Plays music and effects through AudioManager into a silent output and reads back what sounds
 * there, how loudly, and how often a clip was started. The manager is built anew for each test,
 * while the music and sound switches are set through static calls.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/audio_player.h"
#include "core/core_test.h"
#include "engine/scene/templates.h"

namespace plumfall {
namespace {

class AudioManagerTest : public CoreTest {
 protected:
  static std::vector<float> Volumes() {
    std::vector<float> volumes;
    for (const Playback& playback : SilentAudioOutput::Get().Sounding()) volumes.push_back(playback.volume);
    return volumes;
  }

  static int TimesPlayed(std::string_view clip) { return SilentAudioOutput::Get().TimesPlayed(clip); }

  AudioManager& audio = Instantiate<AudioManager>(BuildAudioManager, nullptr);
};

TEST_F(AudioManagerTest, MusicStartsSilentWhileItIsSwitchedOff) {
  AudioManager::SetMusicVolume(0);
  audio.PlayMusic("BGM");
  audio.PlayMusic("BGM");
  // One entry shows that the second PlayMusic started no second copy; it plays on at zero volume,
  // so switching music on makes it heard without a new start.
  EXPECT_EQ(Volumes(), std::vector{0.0f});
  AudioManager::SetMusicVolume(0.5f);
  EXPECT_EQ(Volumes(), std::vector{1.0f});
}

TEST_F(AudioManagerTest, ASourceMutedEarlierIsAudibleWhenReused) {
  AudioManager::EnableMusic(false);
  // Three clips started while music is off leave muted sources behind, and the later BGM must not
  // inherit that.
  for (const char* clip : {"BGM", "Drop", "Ice"}) audio.PlayMusic(AudioClip::Load(clip));
  audio.StopAllMusic();
  EXPECT_TRUE(Volumes().empty());
  AudioManager::EnableMusic(true);
  audio.PlayMusic("BGM");
  EXPECT_EQ(Volumes(), std::vector{1.0f});
}

TEST_F(AudioManagerTest, ResumedMusicNeverDoublesAndCanBeStopped) {
  audio.PlayMusic("BGM");
  audio.StopMusic("BGM");
  // Resuming brings back even music that was stopped by name.
  audio.ResumeMusic();
  EXPECT_TRUE(audio.IsPlaying("BGM"));
  audio.PlayMusic("BGM");
  audio.ResumeMusic();
  EXPECT_EQ(Volumes().size(), 1u);
  audio.StopMusic("BGM");
  EXPECT_TRUE(Volumes().empty());
}

TEST_F(AudioManagerTest, EffectsWaitForTheirDelayAndObeyTheSwitch) {
  PlaySound("Drop", 1, 0.5f);
  PlaySound("Ice");
  EXPECT_EQ(TimesPlayed("Ice"), 1);
  // The delay is 0.5 seconds: nothing has played after 0.4, and the clip has after 0.6.
  RunSeconds(0.4f);
  EXPECT_EQ(TimesPlayed("Drop"), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(TimesPlayed("Drop"), 1);

  PlaySound("Unknown");
  PlaySound("Unknown");
  // Two plays of a missing clip give one error.
  EXPECT_EQ(TakeLoggedErrors("The sound \"Unknown\" is missing"), 1);
  AudioManager::EnableSound(false);
  PlaySound("Unknown");
  PlaySound("Ice");
  EXPECT_EQ(TimesPlayed("Ice"), 1);
}

TEST_F(AudioManagerTest, APlayerObeysTheSwitchOfItsKind) {
  AudioManager::EnableMusic(false);
  for (const bool isEffect : {false, true}) {
    Instantiate(
        [&](GameObject& root) {
          auto& player = root.Add<AudioPlayer>();
          player.audioClip = AudioClip::Load("Cup");
          player.playOneShot = isEffect;
        },
        nullptr);
    // A player that is not one-shot counts as music and stays silent here, while the one-shot
    // follows the sound switch. The count adds up over both rounds, so the silent one goes first.
    EXPECT_EQ(TimesPlayed("Cup"), isEffect ? 1 : 0);
  }
}

}  // namespace
}  // namespace plumfall
