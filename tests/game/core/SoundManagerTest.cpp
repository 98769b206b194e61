/*
 * Checks effects and music of the sound manager in a world that is stepped by hand. An effect is
 * played by a temporary object that carries its own audio source and goes away when its clip is
 * over, while music runs on one lasting source of the manager. The sound switch is consulted when
 * an effect is started, whereas the music switch also acts on a piece already playing. Destroyed
 * objects and finished clips need a world step to take effect, so tests that play several effects
 * step in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/sounds/SoundManagerTemplate.h"
#include "engine/PlatformLogCapture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/SettingsManager.h"
#include "game/core/SoundManager.h"

namespace {

using Core::Musics;
using Core::SettingsManager;
using Core::SoundManager;
using Core::Sounds;

// One step of a sixtieth of a second, which is also the tolerance for the moment a temporary
// object disappears.
constexpr float Dt = 1.0f / 60;

// A silent world with the sound manager made from its template, every switch on.
class SoundManagerTest : public ::testing::Test {
protected:
    // The switches are static and may carry over from another test, so they are set first. The
    // template must be registered before it can be instantiated by name. If no manager results,
    // the fatal assertion keeps the test body from running, where Manager would dereference null.
    void SetUp() override {
        SwitchesOn();
        content::RegisterSoundManagerTemplate();
        world.Instantiate("Core/SoundManager");
        ASSERT_NE(SoundManager::Instance, nullptr);
    }
    void TearDown() override { SwitchesOn(); }
    static void SwitchesOn() {
        SettingsManager::SetSoundFX(true);
        SettingsManager::SetMusic(true);
    }
    static SoundManager& Manager() { return *SoundManager::Instance; }
    static engine::AudioSource& Music() { return *Manager().MusicSource(); }
    // Searches by component and then by object name, which leaves out the manager's music source.
    std::vector<engine::SceneObject*> TempAudio() const {
        std::vector<engine::SceneObject*> found;
        for (auto* source : world.FindObjectsOfType<engine::AudioSource>())
            if (source->GetObject().Name == "TempAudio") found.push_back(&source->GetObject());
        return found;
    }
    // Requires exactly one live effect. A test that plays another must first remove the earlier
    // one.
    engine::AudioSource& OnlyEffect() const {
        auto temp = TempAudio();
        EXPECT_EQ(temp.size(), 1u);
        return *temp.front()->GetComponent<engine::AudioSource>();
    }

    engine::World world;
    PlatformLogCapture log;
};

TEST_F(SoundManagerTest, AnEffectPlaysItsOwnClipAtFullVolumeOnATemporaryObject) {
    Manager().PlaySFX(Sounds::PutInSlot);
    engine::AudioSource& effect = OnlyEffect();
    EXPECT_EQ(effect.Clip, Manager().PutInSlot);
    EXPECT_EQ(effect.Clip->Name(), "PutInSlot");
    EXPECT_FLOAT_EQ(effect.Volume, SoundManager::SFXVolume);
    EXPECT_FLOAT_EQ(effect.Pitch, 1.0f);
    EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(SoundManagerTest, WithEffectsOffOrAnUnknownEffectNoTemporaryObjectIsMade) {
    // Counts objects of every name, so an empty leftover without an audio source would be noticed
    // too.
    const size_t objects = world.ObjectCount();
    SettingsManager::SetSoundFX(false);
    Manager().PlaySFX(Sounds::WinSFX);
    Manager().PlaySFX(Sounds::ComboMerge, 3);
    // The switch is on again, so the two unknown values below are refused for their number and not
    // because effects are off. They lie on both sides of the valid range.
    SettingsManager::SetSoundFX(true);
    Manager().PlaySFX(static_cast<Sounds>(11));
    Manager().PlaySFX(static_cast<Sounds>(-1), 2);
    EXPECT_EQ(world.ObjectCount(), objects);
}

// The pitch is 1 plus a tenth per step, so step 3 gives 1.3. The clip stays the same, so a streak
// changes the tone and not the sound.
TEST_F(SoundManagerTest, PitchStepsRaiseAStreakTenthByTenth) {
    struct Case {
        int Step;
        float Pitch;
    };
    for (Case c : {Case{0, 1.0f}, Case{1, 1.1f}, Case{3, 1.3f}, Case{5, 1.5f}}) {
        Manager().PlaySFX(Sounds::ComboMerge, c.Step);
        engine::AudioSource& effect = OnlyEffect();
        EXPECT_FLOAT_EQ(effect.Pitch, c.Pitch) << "step " << c.Step;
        EXPECT_EQ(effect.Clip, Manager().ComboMerge);
        world.Destroy(effect.GetObject());
        // The step completes the removal, so OnlyEffect finds a single object on the next pass.
        world.Step(Dt);
    }
}

TEST_F(SoundManagerTest, ATemporaryObjectLivesExactlyAsLongAsItsClip) {
    for (Sounds sound : {Sounds::CardOpenShortSFX, Sounds::Discard, Sounds::WinSFX}) {
        const float length = Manager().ClipOf(sound)->Length();
        const float start = world.Time();
        Manager().PlaySFX(sound, 4);  // a faster pitch ends the sound sooner, not the object
        // Keeps the last time at which the object was still there. Together with the first time it
        // is missing, this encloses the moment of removal.
        float lastSeen = start;
        // The limit of 10 seconds ends the loop if the object does not go away, and the checks
        // below then fail instead of the test hanging.
        while (!TempAudio().empty() && world.Time() - start < 10.0f) {
            lastSeen = world.Time();
            world.Step(Dt);
        }
        const float gone = world.Time() - start;
        EXPECT_LT(lastSeen - start, length + 1e-4f) << Manager().ClipOf(sound)->Name();
        EXPECT_GE(gone, length - 1e-4f);
        // Removal can happen just on a step, so it may come up to one step after the clip's end.
        // The 1e-4 in the other two checks absorbs rounding in the summed time.
        EXPECT_LT(gone, length + Dt);
    }
}

TEST_F(SoundManagerTest, MusicSourceIsSetUpOnceAndLoopsItsClip) {
    EXPECT_FLOAT_EQ(Music().Volume, SoundManager::MusicVolume);
    Manager().PlayMusic(Musics::MetaMusic);
    EXPECT_EQ(Music().Clip, Manager().MetaMusic);
    EXPECT_TRUE(Music().IsPlaying());
    // 2400 steps make 40 seconds, so music still playing afterwards must have looped.
    for (int i = 0; i < 60 * 40; ++i) world.Step(Dt);  // longer than the piece
    EXPECT_TRUE(Music().IsPlaying());
    Manager().PlayMusic(Musics::InGameMusic);
    EXPECT_EQ(Music().Clip, Manager().InGameMusic);
    // A new piece starts from its beginning and does not take over the old position.
    EXPECT_FLOAT_EQ(Music().Time(), 0.0f);
}

// The switch acts at once, with no step in between. A piece chosen while music is off replaces the
// clip silently, so turning music on plays the new piece and not the interrupted one.
TEST_F(SoundManagerTest, WithMusicOffANewPieceIsTakenButWaitsForTheSwitch) {
    Manager().PlayMusic(Musics::MetaMusic);
    SettingsManager::SetMusic(false);
    EXPECT_FALSE(Music().IsPlaying());
    Manager().PlayMusic(Musics::InGameMusic);
    EXPECT_EQ(Music().Clip, Manager().InGameMusic);
    EXPECT_FALSE(Music().IsPlaying());
    SettingsManager::SetMusic(true);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip, Manager().InGameMusic);
}

// StopMusic works while the switch is on and StartMusic while it is off. A caller that wants the
// player's choice respected must look at the switch itself.
TEST_F(SoundManagerTest, StopAndStartMusicIgnoreTheSwitch) {
    Manager().PlayMusic(Musics::InGameMusic);
    Manager().StopMusic();
    EXPECT_FALSE(Music().IsPlaying());
    SettingsManager::SetMusic(false);
    Manager().StartMusic();
    EXPECT_TRUE(Music().IsPlaying());
}

// The switch decides whether an effect may start and does not reach those already sounding.
TEST_F(SoundManagerTest, EffectsTurnedOffLetPlayingOnesFinish) {
    Manager().PlaySFX(Sounds::GameFailSFX);
    SettingsManager::SetSoundFX(false);
    world.Step(Dt);
    EXPECT_TRUE(OnlyEffect().IsPlaying());
}

class SoundManagerSceneTest : public SoundManagerTest {
protected:
    // One scene has a tagged camera at a position unlike the origin, so a default position cannot
    // pass for it. The other scene is empty and has no camera to find.
    static void RegisterScenes() {
        engine::SceneRegistry::Register("SoundTestTable", [](engine::World& w) {
            engine::SceneObject& camera = w.CreateObject("Main Camera");
            camera.Tag = engine::Camera::MainCameraTag;
            camera.GetTransform().SetPosition({1.0f, 2.0f, -60.0f});
            camera.AddComponent<engine::Camera>();
        });
        engine::SceneRegistry::Register("SoundTestDark", [](engine::World&) {});
    }
    // Copies the position before the object is destroyed, then steps so that the next call again
    // finds a single effect.
    glm::vec3 EffectPosition() {
        Manager().PlaySFX(Sounds::PutInSlot);
        glm::vec3 at = OnlyEffect().GetTransform().Position();
        world.Destroy(OnlyEffect().GetObject());
        world.Step(Dt);
        return at;
    }
};

TEST_F(SoundManagerSceneTest, EffectsSoundAtTheMainCameraOfTheSceneLoadedLast) {
    RegisterScenes();
    world.LoadSceneNow("SoundTestTable");
    EXPECT_EQ(EffectPosition(), glm::vec3(1.0f, 2.0f, -60.0f));
    // Moved after the scene was loaded: the camera's position is read when the effect is played,
    // not remembered from the load.
    engine::Camera::Main()->GetTransform().SetPosition({0.0f, 5.0f, -60.0f});
    EXPECT_EQ(EffectPosition(), glm::vec3(0.0f, 5.0f, -60.0f));
}

TEST_F(SoundManagerSceneTest, ASceneWithoutACameraIsLoggedAndEffectsStayWhereTheCameraWas) {
    RegisterScenes();
    world.LoadSceneNow("SoundTestTable");
    // Removes earlier lines, so the count of 1 covers the loading of the dark scene alone.
    log.Lines.clear();
    world.LoadSceneNow("SoundTestDark");
    EXPECT_EQ(std::count(log.Lines.begin(), log.Lines.end(), "There is no active main camera!"), 1);
    // The camera went away with its scene, so the manager must fall back on the last position it
    // knew.
    EXPECT_EQ(EffectPosition(), glm::vec3(1.0f, 2.0f, -60.0f));
}

TEST_F(SoundManagerSceneTest, TheManagerAndItsMusicOutliveSceneChanges) {
    RegisterScenes();
    Manager().PlayMusic(Musics::MetaMusic);
    Manager().PlaySFX(Sounds::WinSFX);
    world.LoadSceneNow("SoundTestTable");
    // Checked before Music is called, which goes through the instance.
    ASSERT_NE(SoundManager::Instance, nullptr);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(TempAudio().empty());  // an effect belongs to the scene it was played in
}

}  // namespace
