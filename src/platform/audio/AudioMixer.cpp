/*
 * Turns a mixer's plain settings into live groups and a map from parameter names to groups. Build
 * does this step by step: two counters remember how many settings have been handled, so each
 * lookup can call it cheaply and only new entries are processed. Parents and parameters are raw
 * pointers into groups owned by m_builtGroups, which only grows. Volume changes made through
 * parameters act on the live groups and leave the settings as authored.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace Fernix::Platform {

void AudioMixerGroupSettings::Describe(TypeBuilder<AudioMixerGroupSettings>& t) {
    using S = AudioMixerGroupSettings;
    t.Name("AudioMixerGroupSettings").Field("name", &S::name).Field("parent", &S::parent).Field("volume", &S::volume);
}

void AudioMixerParameterSettings::Describe(TypeBuilder<AudioMixerParameterSettings>& t) {
    using S = AudioMixerParameterSettings;
    t.Name("AudioMixerParameterSettings").Field("name", &S::name).Field("group", &S::group);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& t) {
    t.Name("AudioMixer").Base<Asset>();
    t.Field("groups", &AudioMixer::m_groups).Field("exposedParameters", &AudioMixer::m_exposedParameters);
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, std::string parent, float volume) {
    // Catches up on earlier settings first, so that any growth after the second Build can only be
    // the new group.
    Build();
    const std::size_t before = m_builtGroups.size();
    m_groups.push_back({std::move(name), std::move(parent), volume});
    Build();
    return m_builtGroups.size() > before ? m_builtGroups.back().get() : nullptr;
}

// The group has to exist by now: a parameter that Build refuses counts as handled and is not tried
// again.
void AudioMixer::ExposeVolume(std::string parameter, std::string group) {
    m_exposedParameters.push_back({std::move(parameter), std::move(group)});
    Build();
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() {
    Build();
    std::vector<AudioMixerGroup*> groups;
    for (const auto& group : m_builtGroups) groups.push_back(group.get());
    return groups;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    Build();
    return Built(name);
}

// Searches without building. BuildGroup and BuildParameter need this from inside Build, where
// FindGroup would call Build again before the counter has moved and recurse without end.
AudioMixerGroup* AudioMixer::Built(std::string_view name) const {
    for (const auto& group : m_builtGroups)
        if (group->Name() == name) return group.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<AudioMixerGroup*> matches = Groups();
    // Groups returned a fresh vector, so erasing leaves the mixer alone. Children match through
    // their parent's name: "Master" finds both "Master" and "Master/SFX", and an empty subPath
    // finds every group.
    std::erase_if(matches, [&](const AudioMixerGroup* group) { return group->Path().find(subPath) == std::string::npos; });
    return matches;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    AudioMixerGroup* group = Parameter(name);
    // The group clamps the value, so after setting 30 GetFloat reports 20.
    if (group) group->SetVolume(value);
    return group != nullptr;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) {
    const AudioMixerGroup* group = Parameter(name);
    // Left untouched when the parameter is unknown, so a caller's default survives.
    if (group) value = group->Volume();
    return group != nullptr;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    AudioMixerGroup* group = Parameter(name);
    if (group) group->SetVolume(group->m_authoredVolume);
    return group != nullptr;
}

AudioMixerGroup* AudioMixer::Parameter(std::string_view name) {
    Build();
    const auto it = m_parameters.find(name);
    return it == m_parameters.end() ? nullptr : it->second;
}

void AudioMixer::Build() {
    // Every group first: a parameter may name a group declared after it.
    for (; m_groupsBuilt < m_groups.size(); ++m_groupsBuilt) BuildGroup(m_groups[m_groupsBuilt]);
    // The counters also move past refused entries, which is why a defect is logged once and not on
    // every lookup.
    for (; m_parametersBuilt < m_exposedParameters.size(); ++m_parametersBuilt)
        BuildParameter(m_exposedParameters[m_parametersBuilt]);
}

void AudioMixer::BuildGroup(const AudioMixerGroupSettings& settings) {
    if (settings.name.empty()) return Defect("a group has no name");
    if (Built(settings.name)) return Defect("the group name '" + settings.name + "' is used twice");
    auto group = std::make_unique<AudioMixerGroup>();
    group->SetName(settings.name);
    group->m_mixer = this;
    // Only groups built earlier can be found, and this one is not in the list yet, so the parent
    // chain cannot form a loop and Gain's walk up it ends.
    group->m_parent = settings.parent.empty() ? nullptr : Built(settings.parent);
    if (!settings.parent.empty() && !group->m_parent)
        Defect("the group '" + settings.name + "' names the unknown parent '" + settings.parent +
               "' (a parent comes before its children); it is kept at the root");
    // The parent's path is already complete: "Master" and "SFX" give "Master/SFX".
    group->m_path = group->m_parent ? group->m_parent->m_path + "/" + settings.name : settings.name;
    group->SetVolume(settings.volume);
    // Taken after clamping, so ClearFloat returns to a volume that was really in use.
    group->m_authoredVolume = group->m_volume;
    m_builtGroups.push_back(std::move(group));
}

void AudioMixer::BuildParameter(const AudioMixerParameterSettings& settings) {
    if (settings.name.empty()) return Defect("a parameter has no name");
    // The first declaration keeps the name.
    if (m_parameters.contains(settings.name)) return Defect("the parameter '" + settings.name + "' is exposed twice");
    AudioMixerGroup* group = Built(settings.group);
    if (!group) return Defect("the parameter '" + settings.name + "' names the unknown group '" + settings.group + "'");
    m_parameters.emplace(settings.name, group);
}

void AudioMixer::Defect(const std::string& problem) const { Log::Error("AudioMixer '" + Name() + "': " + problem); }

} // namespace Fernix::Platform
