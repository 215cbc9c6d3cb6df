#pragma once
// A mixer asset: a tree of groups, each with a volume in decibels, and exposed parameters that
// name a group's volume so code can set it by name. Built from its document on first use:
//
//   {"type": "AudioMixer", "name": "DefaultAudioMixer", "fields": {
//     "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "SFX", "parent": "Master"}],
//     "exposedParameters": [{"name": "music_vol", "group": "Music"}, {"name": "sfx_vol", "group": "SFX"}]}}
//
// A parent comes before its children. Defects (a nameless or repeated group, an unknown parent or
// group) are logged once; the group is then kept at the root, the parameter left out.

#include "platform/audio/AudioMixerGroup.h"
#include "platform/objects/Asset.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

struct AudioMixerGroupSettings {
    std::string name;
    std::string parent; // empty for a root group
    float volume = 0.0f; // dB
    static void Describe(TypeBuilder<AudioMixerGroupSettings>& t);
};

// Exposes the volume of `group` as the parameter `name`.
struct AudioMixerParameterSettings {
    std::string name;
    std::string group;
    static void Describe(TypeBuilder<AudioMixerParameterSettings>& t);
};

class AudioMixer final : public Asset {
    FERNIX_REFLECTED(AudioMixer)
public:
    // For mixers made in code; returns the new group, or none when it is refused (logged).
    AudioMixerGroup* AddGroup(std::string name, std::string parent = "", float volume = 0.0f);
    void ExposeVolume(std::string parameter, std::string group);

    // Lookups build the mixer from its settings first, so they are not const.
    // In declaration order.
    std::vector<AudioMixerGroup*> Groups();
    AudioMixerGroup* FindGroup(std::string_view name);
    // The groups whose path contains subPath (case-sensitive), in declaration order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath);

    // Exposed parameters, in decibels; false when no parameter has the name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value);
    // Back to the authored value.
    bool ClearFloat(std::string_view name);

    static void Describe(TypeBuilder<AudioMixer>& t);

private:
    void Build();
    void BuildGroup(const AudioMixerGroupSettings& settings);
    void BuildParameter(const AudioMixerParameterSettings& settings);
    AudioMixerGroup* Built(std::string_view name) const;
    AudioMixerGroup* Parameter(std::string_view name);
    void Defect(const std::string& problem) const;

    std::vector<AudioMixerGroupSettings> m_groups;
    std::vector<AudioMixerParameterSettings> m_exposedParameters;
    // Built from the settings above on first use, and on as more are added.
    std::vector<std::unique_ptr<AudioMixerGroup>> m_builtGroups;
    std::map<std::string, AudioMixerGroup*, std::less<>> m_parameters;
    std::size_t m_groupsBuilt = 0;
    std::size_t m_parametersBuilt = 0;
};

} // namespace Fernix::Platform
