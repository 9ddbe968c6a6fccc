#pragma once
#include <string>
#include <utility>

/// The assembled vehicle: the sprite names of its six parts ("Whell" is the interface's own spelling).
class Model_CarDataModel {
public:
    std::string Body;
    std::string WhellLeft;
    std::string WhellRight;
    std::string Arm;
    std::string SArm;
    std::string Bucket;

    Model_CarDataModel() = default;
    /// The six part names, in the order of the fields.
    Model_CarDataModel(std::string body, std::string whellLeft, std::string whellRight, std::string arm,
                       std::string sArm, std::string bucket)
        : Body(std::move(body)), WhellLeft(std::move(whellLeft)), WhellRight(std::move(whellRight)),
          Arm(std::move(arm)), SArm(std::move(sArm)), Bucket(std::move(bucket)) {}
};
