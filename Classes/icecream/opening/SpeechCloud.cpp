/*
 * Hangs a speech cloud's layout on a speaker and looks its parts up by name at each call, keeping
 * just a pointer to the layout.
 */
#include "Classes/icecream/opening/SpeechCloud.h"

#include "Classes/icecream/LayoutNodes.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Label.h"

namespace vortland {

SpeechCloud::SpeechCloud(Node* speaker, std::string layoutPath, Point offset)
    : layout_(speaker->addAt(StudioLayer::create(std::move(layoutPath)), offset, 1)) {
    // A mirrored speaker has scale -1, and -1 times -1 leaves the words unmirrored.
    nodeIn(*layout_, "text")->setScale(speaker->scaleX(), 1);
}

Node* SpeechCloud::body() const {
    return nodeIn(*layout_, "cloud11");
}

void SpeechCloud::setText(std::string_view text) const {
    if (Label* label = layout_->getNodeByName<Label>("text")) label->setText(text);
}

void SpeechCloud::open(Action then) const {
    body()->run(sequence(delay(0.2f), show(), std::move(then)));
}

} // namespace vortland
